// The transport of one table: carries the decisions made here to the other computers and hands
// theirs to the session. Offline there is none; the LAN host, a LAN client and an online seat each
// implement it, and TwinLinks joins sessions of one process for tests.
#pragma once

#include <functional>

#include "engine/Dealing.h"
#include "flow/FlowHost.h"

namespace corvane {

class TableLink {
public:
    using Receiver = std::function<void(const Announcement&)>;

    virtual ~TableLink() = default;
    // A decision made on this computer (or by its computer player).
    virtual void Send(const Announcement& a) = 0;
    // How a deck received on this link is laid out by seat.
    virtual DealLayout layout() const = 0;
    // Where decisions and deals from the other computers go; they arrive one at a time, in order.
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

protected:
    void Deliver(const Announcement& a) const
    {
        if (receiver_) receiver_(a);
    }

private:
    Receiver receiver_;
};

// The offline table: nothing leaves, nothing arrives.
class NoLink final : public TableLink {
public:
    void Send(const Announcement&) override { }
    DealLayout layout() const override { return DealLayout::Lan; }
};

} // namespace corvane
