// The table's action buttons (Button7, Button8): red card buttons in the classic style with a white
// caption that turns yellow under the pointer.
#pragma once

#include "presentation/button/TQelCardsButton.h"

namespace corvane {

class TableButton final : public TQelCardsButton {
    Q_OBJECT
public:
    explicit TableButton(QWidget* parent);
};

} // namespace corvane
