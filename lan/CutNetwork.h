// A network whose newest connection can be broken as a failing network would break it: the socket
// closes and its owner hears it closed. Shows an online seat coming back to its table (corvane-seat's
// --drop-after, the window tests).
#pragma once

#include <functional>
#include <memory>

#include "LanNetwork.h"

namespace corvane::lan {

class CutNetwork final : public Network {
public:
    explicit CutNetwork(Network& inner);

    std::unique_ptr<Listener> Listen(std::uint16_t port) override;
    std::unique_ptr<Connection> Connect(const std::string& address, std::uint16_t port) override;
    // Call from the event loop, not from inside a connection's handler.
    void Cut();

private:
    Network& inner_;
    std::weak_ptr<std::function<void()>> cut_;
};

} // namespace corvane::lan
