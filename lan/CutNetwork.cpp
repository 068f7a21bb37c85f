/*
 * Wraps a network so that the newest connection it opened can be cut from outside: the inner
 * socket closes and the owner's closed handler runs, as if the network had failed. Each
 * CutConnection owns a shared cut function, and the network keeps only a weak reference to the
 * newest one. So cutting a connection that is already destroyed does nothing. Listening passes
 * straight through.
 */
#include "CutNetwork.h"

namespace corvane::lan {

namespace {

class CutConnection final : public Connection {
public:
    explicit CutConnection(std::unique_ptr<Connection> inner)
        : inner_(std::move(inner))
        , cut_(std::make_shared<std::function<void()>>([this] {
            inner_->Close();
            // The owner may destroy this connection in its handler.
            const auto closed = handlers_.closed;
            if (closed) closed();
        }))
    {
    }

    void SetHandlers(Handlers handlers) override
    {
        // A copy is kept here so that the cut can call the closed handler itself.
        handlers_ = handlers;
        inner_->SetHandlers(std::move(handlers));
    }
    void Write(std::string_view bytes) override { inner_->Write(bytes); }
    void Close() override { inner_->Close(); }
    bool open() const override { return inner_->open(); }
    std::weak_ptr<std::function<void()>> cut() const { return cut_; }

private:
    std::unique_ptr<Connection> inner_;
    Handlers handlers_;
    std::shared_ptr<std::function<void()>> cut_;
};

} // namespace

CutNetwork::CutNetwork(Network& inner)
    : inner_(inner)
{
}

std::unique_ptr<Listener> CutNetwork::Listen(std::uint16_t port)
{
    return inner_.Listen(port);
}

std::unique_ptr<Connection> CutNetwork::Connect(const std::string& address, std::uint16_t port)
{
    auto connection = std::make_unique<CutConnection>(inner_.Connect(address, port));
    cut_ = connection->cut();
    return connection;
}

void CutNetwork::Cut()
{
    // Held here, the cut outlives a connection its owner destroys on hearing it closed.
    if (const auto cut = cut_.lock(); cut && *cut) (*cut)();
}

} // namespace corvane::lan
