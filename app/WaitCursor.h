// The wait cursor over the game's windows while a request of the service client runs.
#pragma once

#include "online/RequestWait.h"

namespace corvane {

class WaitCursor final : public online::RequestWait {
public:
    void Began() override;
    void Ended() override;
};

} // namespace corvane
