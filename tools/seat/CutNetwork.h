// The seat's network with a way to break its newest connection as a failing network would: the socket
// closes and its owner hears it closed. corvane-seat's --drop-after uses it to show a seat coming back.
#pragma once

#include <functional>
#include <memory>

#include "lan/LanNetwork.h"

namespace corvane::seat {

class CutNetwork final : public lan::Network {
public:
    explicit CutNetwork(lan::Network& inner);

    std::unique_ptr<lan::Listener> Listen(std::uint16_t port) override;
    std::unique_ptr<lan::Connection> Connect(const std::string& address, std::uint16_t port) override;
    // Call from the event loop, not from inside a connection's handler.
    void Cut();

private:
    lan::Network& inner_;
    std::weak_ptr<std::function<void()>> cut_;
};

} // namespace corvane::seat
