/*
 * Wraps one QTcpSocket as a Connection. Lambdas connected in the constructor feed incoming data to
 * Read, and feed the end of the stream or a failed connect to Lost; both pass the results to the
 * handlers given to SetHandlers. open_ gates every path, so after Close or Lost nothing more is
 * read, written or reported, and closed is reported at most once. The destructor cuts the signals
 * and leaves the socket to delete itself once its last bytes are out.
 */
#include "SocketConnection.h"

namespace corvane::lan {

SocketConnection::SocketConnection(QTcpSocket* socket, Start start)
    : socket_(socket)
    , start_(start)
{
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
        start_ = Start::Connected;
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Copied first, so a handler that replaces the handlers or destroys this connection does
        // not free the function while it is still running.
        const Handlers h = handlers_;
        if (h.connected) h.connected();
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { Read(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { Lost(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this](QAbstractSocket::SocketError) {
        // A failed connect reports no disconnect; a broken stream reports both, once.
        if (start_ == Start::Connecting) Lost();
    });
    // A socket that dropped before this wrapper existed will never emit disconnected. The queued
    // Lost reports the drop on a later event-loop turn, after the caller has had the chance to set
    // handlers.
    if (start == Start::Connected && socket_->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(socket_, [this] { Lost(); }, Qt::QueuedConnection);
}

SocketConnection::~SocketConnection()
{
    if (!socket_) return;
    // Removes every connection from the socket's signals, because the lambdas above capture this
    // and must not run on a destroyed object.
    socket_->disconnect();
    if (socket_->state() != QAbstractSocket::ConnectedState) socket_->abort();
    Close();
    // Deleted once its last bytes are out; an unconnected socket at once.
    if (socket_->state() == QAbstractSocket::UnconnectedState) {
        socket_->deleteLater();
    } else {
        QObject::connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
        QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, &QObject::deleteLater);
    }
}

void SocketConnection::Write(std::string_view bytes)
{
    if (!open_ || !socket_) return;
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_->flush();
}

void SocketConnection::Close()
{
    if (!open_) return;
    open_ = false;
    if (!socket_) return;
    socket_->flush();
    socket_->disconnectFromHost();
}

void SocketConnection::Read()
{
    if (!open_ || !socket_) return;
    const QByteArray bytes = socket_->readAll();
    const Handlers h = handlers_;
    if (!bytes.isEmpty() && h.bytes) h.bytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void SocketConnection::Lost()
{
    if (!open_) return;
    // Read can run a handler that destroys this object. The weak copy shows afterwards whether the
    // members may still be touched.
    const std::weak_ptr<bool> alive = alive_;
    // What arrived before the other end went away is handed over first.
    Read();
    if (!alive.lock() || !open_) return;
    open_ = false;
    const Handlers h = handlers_;
    if (h.closed) h.closed();
}

} // namespace corvane::lan
