// The host's end of a LAN table (seat 1): listens, takes up to two clients on seats 2 and 3, deals,
// relays each message by its origin, and sends its own and its computer player's decisions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LanNetwork.h"
#include "LanSide.h"

namespace corvane::lan {

class LanHost final : public LanSide {
public:
    LanHost(Network& network, std::string name6);
    ~LanHost() override;

    // Phase 1: listens and answers joins. False when the port cannot be listened on.
    bool Listen(std::uint16_t port);
    // Ok of the wait window: no more joins; the listening socket and connections that never joined
    // are closed (phase 3 once the first deal goes out). A client that leaves before this is taken off
    // its seat, and a client on seat 3 moves up to seat 2 with a fresh "connect2+2" reply.
    void Begin();
    int clients() const; // 0, 1 or 2
    std::uint16_t port() const; // the port listened on, 0 when not listening

    int seat() const override { return 1; }
    SeatNames names() const override;
    void SendChat(const std::string& text) override;
    void BreakOff() override;
    void Close() override;

private:
    void SendDecision(const Announcement& a) override;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace corvane::lan
