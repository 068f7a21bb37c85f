// The LAN table's byte network over Qt's TCP sockets, on the calling thread's event loop: listening
// on a chosen address, connecting, no-delay on, every read handed over whole.
#pragma once

#include <QHostAddress>

#include "lan/LanNetwork.h"

namespace corvane::lan {

class SocketNetwork final : public Network {
public:
    explicit SocketNetwork(QHostAddress listenOn = QHostAddress::AnyIPv4);

    std::unique_ptr<Listener> Listen(std::uint16_t port) override;
    std::unique_ptr<Connection> Connect(const std::string& address, std::uint16_t port) override;

private:
    QHostAddress listenOn_;
};

} // namespace corvane::lan
