// One TCP stream of the LAN table. The socket is let go after its last bytes are written, so a
// message written just before Close or destruction still leaves.
#pragma once

#include <memory>

#include <QPointer>
#include <QTcpSocket>

#include "lan/LanNetwork.h"

namespace corvane::lan {

class SocketConnection final : public Connection {
public:
    enum class Start { Connecting, Connected };

    SocketConnection(QTcpSocket* socket, Start start);
    ~SocketConnection() override;
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void Write(std::string_view bytes) override;
    void Close() override;
    bool open() const override { return open_; }

private:
    void Read();
    void Lost();

    QPointer<QTcpSocket> socket_;
    Start start_;
    Handlers handlers_;
    bool open_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // a handler may destroy this
};

} // namespace corvane::lan
