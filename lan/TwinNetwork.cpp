/*
 * Pairs in-process connection ends, kept in maps of ends by id and listeners by port. Connect
 * makes both ends at once and parks the server end until its Accepted event reaches the listener;
 * every delivery runs through one event queue that Pump drains in order.
 */
#include "TwinNetwork.h"

#include <string>

namespace corvane::lan {

class TwinNetwork::End final : public Connection {
public:
    End(TwinNetwork& net, int id, std::uint16_t port)
        : net_(net)
        , id_(id)
        , port_(port)
    {
        // Ends find each other through this map by id, so a destroyed peer is simply not found and
        // writes to it are dropped.
        net_.ends_[id_] = this;
    }
    ~End() override
    {
        Close();
        net_.ends_.erase(id_);
    }
    End(const End&) = delete;
    End& operator=(const End&) = delete;

    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void Write(std::string_view bytes) override
    {
        if (!open_) return;
        End* peer = Peer();
        if (!peer || !peer->open_) return;
        peer->inbox_.append(bytes);
        net_.Post(Kind::Readable, peer_);
        net_.Written();
    }
    void Close() override
    {
        if (!open_) return;
        open_ = false;
        if (End* peer = Peer(); peer && peer->open_) net_.Post(Kind::Closed, peer_);
    }
    bool open() const override { return open_; }

    End* Peer() const
    {
        const auto it = net_.ends_.find(peer_);
        return it == net_.ends_.end() ? nullptr : it->second;
    }

    TwinNetwork& net_;
    const int id_;
    const std::uint16_t port_;
    int peer_ = 0;
    bool open_ = true;
    std::string inbox_;
    Handlers handlers_;
};

class TwinNetwork::Port final : public Listener {
public:
    Port(TwinNetwork& net, std::uint16_t port)
        : net_(net)
        , port_(port)
    {
        net_.ports_[port_] = this;
    }
    ~Port() override { Close(); }
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    void SetAcceptor(std::function<void(std::unique_ptr<Connection>)> accept) override { accept_ = std::move(accept); }
    void Close() override
    {
        const auto it = net_.ports_.find(port_);
        if (it != net_.ports_.end() && it->second == this) net_.ports_.erase(it);
    }
    std::uint16_t port() const override { return port_; }

    TwinNetwork& net_;
    const std::uint16_t port_;
    std::function<void(std::unique_ptr<Connection>)> accept_;
};

TwinNetwork::TwinNetwork(Pumping pumping)
    : pumping_(pumping)
{
}

TwinNetwork::~TwinNetwork()
{
    // End destructors read ends_ and may queue a Closed event, so the parked server ends are
    // destroyed here while every member still exists.
    unaccepted_.clear();
}

std::unique_ptr<Listener> TwinNetwork::Listen(std::uint16_t port)
{
    if (ports_.contains(port)) return nullptr;
    return std::make_unique<Port>(*this, port);
}

std::unique_ptr<Connection> TwinNetwork::Connect(const std::string&, std::uint16_t port)
{
    auto client = std::make_unique<End>(*this, nextId_++, port);
    // With no listener the client still gets an end, which sees only a close on the next delivery.
    if (!ports_.contains(port)) {
        Post(Kind::Closed, client->id_);
        return client;
    }
    auto server = std::make_unique<End>(*this, nextId_++, port);
    client->peer_ = server->id_;
    server->peer_ = client->id_;
    // Accepted is queued before Connected, so the listener takes its end before the client's
    // connected handler runs; bytes the client writes earlier wait in the parked end.
    Post(Kind::Accepted, server->id_);
    Post(Kind::Connected, client->id_);
    unaccepted_[server->id_] = std::move(server);
    return client;
}

void TwinNetwork::Post(Kind kind, int end)
{
    events_.push_back({kind, end});
}

void TwinNetwork::Written()
{
    if (pumping_ == Pumping::Auto) Pump();
}

void TwinNetwork::Pump()
{
    // Writes made from a handler only queue; the loop already running delivers them after the
    // current event, in order.
    if (pumping_now_) return;
    pumping_now_ = true;
    while (!events_.empty()) {
        const Event e = events_.front();
        events_.pop_front();
        Deliver(e);
    }
    pumping_now_ = false;
}

void TwinNetwork::Deliver(const Event& e)
{
    if (e.kind == Kind::Accepted) {
        const auto it = unaccepted_.find(e.end);
        if (it == unaccepted_.end()) return;
        std::unique_ptr<End> server = std::move(it->second);
        unaccepted_.erase(it);
        const auto port = ports_.find(server->port_);
        // Returning drops the last owner of the server end; its destructor queues Closed for the
        // client.
        if (port == ports_.end() || !port->second->accept_) return; // dropped: the client sees it closed
        const auto accept = port->second->accept_;
        // Bytes that arrived while the end was parked are read after the acceptor has set its
        // handlers.
        if (!server->inbox_.empty()) Post(Kind::Readable, e.end);
        accept(std::move(server));
        return;
    }
    const auto it = ends_.find(e.end);
    if (it == ends_.end()) return;
    End* end = it->second;
    // Handlers are copied: a handler may destroy its own connection.
    const Connection::Handlers handlers = end->handlers_;
    switch (e.kind) {
    case Kind::Connected:
        if (end->open_ && handlers.connected) handlers.connected();
        return;
    case Kind::Readable: {
        if (end->inbox_.empty() || unaccepted_.contains(e.end)) return;
        // With chunk 20 and 45 bytes waiting, reads hand over 20, 20 and 5, each remainder queued
        // again before the handler runs.
        const std::size_t n = chunk_ == 0 ? end->inbox_.size() : std::min(chunk_, end->inbox_.size());
        const std::string bytes = end->inbox_.substr(0, n);
        end->inbox_.erase(0, n);
        if (!end->inbox_.empty()) Post(Kind::Readable, e.end);
        if (end->open_ && handlers.bytes) handlers.bytes(bytes);
        return;
    }
    case Kind::Closed: {
        // What arrived before the close is read first.
        std::string rest;
        rest.swap(end->inbox_);
        const bool wasOpen = end->open_;
        end->open_ = false;
        if (wasOpen && !rest.empty() && handlers.bytes) handlers.bytes(rest);
        // The bytes handler may have destroyed the end, so the closed handler runs only if it is
        // still registered; an end closed locally gets neither.
        if (wasOpen && ends_.contains(e.end) && handlers.closed) handlers.closed();
        return;
    }
    case Kind::Accepted:
        return;
    }
}

} // namespace corvane::lan
