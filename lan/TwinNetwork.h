// Listeners and connections of one process, for tests: what one end writes reaches the other in
// order, in pieces of a chosen size, and nothing is delivered from inside the call that caused it.
// Auto pumping delivers at the end of the outermost write; manual pumping only on Pump(), so that
// several writes arrive merged in one read.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>

#include "LanNetwork.h"

namespace corvane::lan {

class TwinNetwork final : public Network {
public:
    enum class Pumping { Auto, Manual };

    explicit TwinNetwork(Pumping pumping = Pumping::Auto);
    ~TwinNetwork() override;
    TwinNetwork(const TwinNetwork&) = delete;
    TwinNetwork& operator=(const TwinNetwork&) = delete;

    // The most bytes one read hands over; 0 hands over everything that has arrived.
    void SetChunkSize(std::size_t bytes) { chunk_ = bytes; }
    void SetPumping(Pumping pumping) { pumping_ = pumping; }

    std::unique_ptr<Listener> Listen(std::uint16_t port) override;
    std::unique_ptr<Connection> Connect(const std::string& address, std::uint16_t port) override;

    // Delivers everything queued, and whatever the handlers queue meanwhile.
    void Pump();
    bool idle() const { return events_.empty(); }

private:
    class End;
    class Port;
    enum class Kind { Accepted, Connected, Readable, Closed };
    struct Event {
        Kind kind;
        int end;
    };

    void Post(Kind kind, int end);
    void Written();
    void Deliver(const Event& e);

    Pumping pumping_;
    std::size_t chunk_ = 0;
    bool pumping_now_ = false;
    int nextId_ = 1;
    std::map<int, End*> ends_;
    std::map<std::uint16_t, Port*> ports_;
    std::map<int, std::unique_ptr<End>> unaccepted_; // server ends until their listener takes them
    std::deque<Event> events_;
};

} // namespace corvane::lan
