// The byte transport of a LAN table: a listening point on the host and one byte stream per other
// computer. The game uses Qt's sockets (SocketNetwork); tests join ends in one process (TwinNetwork).
// Every handler runs on the thread that owns the network, one at a time; a handler may close or
// destroy its own connection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::lan {

class Connection {
public:
    struct Handlers {
        std::function<void()> connected; // a connect finished: the stream can be written
        std::function<void(std::string_view bytes)> bytes; // whatever arrived, in order, as read
        std::function<void()> closed; // the other end went away, or connecting failed
    };

    virtual ~Connection() = default;
    virtual void SetHandlers(Handlers handlers) = 0;
    // Queued in order; nothing is written once the connection is closed.
    virtual void Write(std::string_view bytes) = 0;
    // Ends the stream from this side; the closed handler is not called for it.
    virtual void Close() = 0;
    virtual bool open() const = 0;
};

class Listener {
public:
    virtual ~Listener() = default;
    // Each accepted connection is handed over whole.
    virtual void SetAcceptor(std::function<void(std::unique_ptr<Connection>)> accept) = 0;
    virtual void Close() = 0;
    // The port listened on (the one chosen by the system when 0 was asked for).
    virtual std::uint16_t port() const { return 0; }
};

class Network {
public:
    virtual ~Network() = default;
    // Nullptr when the port cannot be listened on.
    virtual std::unique_ptr<Listener> Listen(std::uint16_t port) = 0;
    // Starts connecting; the connection reports connected or closed later, never from inside this call.
    virtual std::unique_ptr<Connection> Connect(const std::string& address, std::uint16_t port) = 0;
};

} // namespace corvane::lan
