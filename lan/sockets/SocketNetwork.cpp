/*
 * Implements the Network interface over Qt TCP. Listen binds a QTcpServer to the address given at
 * construction and wraps it in a listener. The listener turns each pending socket into a
 * SocketConnection marked connected and hands it to the acceptor; with no acceptor set, the
 * connection is destroyed at once and its socket closed. Connect wraps a new socket as connecting
 * and starts it on the next event-loop turn.
 */
#include "SocketNetwork.h"

#include <QTcpServer>

#include "SocketConnection.h"

namespace corvane::lan {

namespace {

class SocketListener final : public Listener {
public:
    explicit SocketListener(std::unique_ptr<QTcpServer> server)
        : server_(std::move(server))
    {
        QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                // Detached from the server, so deleting the server does not delete sockets that
                // connections still hold.
                socket->setParent(nullptr);
                auto connection = std::make_unique<SocketConnection>(socket, SocketConnection::Start::Connected);
                if (accept_) accept_(std::move(connection));
            }
        });
    }
    void SetAcceptor(std::function<void(std::unique_ptr<Connection>)> accept) override { accept_ = std::move(accept); }
    void Close() override { server_->close(); }
    std::uint16_t port() const override { return server_->serverPort(); }

private:
    std::unique_ptr<QTcpServer> server_;
    std::function<void(std::unique_ptr<Connection>)> accept_;
};

} // namespace

SocketNetwork::SocketNetwork(QHostAddress listenOn)
    : listenOn_(std::move(listenOn))
{
}

std::unique_ptr<Listener> SocketNetwork::Listen(std::uint16_t port)
{
    auto server = std::make_unique<QTcpServer>();
    // Returns null when the server cannot listen on that address and port, and the server is freed
    // with it.
    if (!server->listen(listenOn_, port)) return nullptr;
    return std::make_unique<SocketListener>(std::move(server));
}

std::unique_ptr<Connection> SocketNetwork::Connect(const std::string& address, std::uint16_t port)
{
    auto* socket = new QTcpSocket;
    auto connection = std::make_unique<SocketConnection>(socket, SocketConnection::Start::Connecting);
    // Started from the event loop: nothing is reported from inside this call.
    QMetaObject::invokeMethod(
        socket, [socket, host = QString::fromStdString(address), port] { socket->connectToHost(host, port); },
        Qt::QueuedConnection);
    return connection;
}

} // namespace corvane::lan
