// A client's end of a LAN table: connects, asks to join, takes the seat the host gives (2 or 3),
// applies the host's deals and every relayed decision, and sends its own to the host.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "LanNetwork.h"
#include "LanSide.h"

namespace corvane::lan {

class LanClient final : public LanSide {
public:
    LanClient(Network& network, std::string name6);
    ~LanClient() override;

    // Phase 1: connects and sends the join request once connected.
    void Connect(const std::string& address, std::uint16_t port);
    bool accepted() const; // the host answered with a seat
    // The table has one client: seat 3 is the host's computer player (LanClientWithComputer).
    bool withComputer() const;

    int seat() const override;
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
