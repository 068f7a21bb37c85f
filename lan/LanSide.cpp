/*
 * Builds the session's table link on a shared side and converts values between seat order and one
 * computer's position order. The link installs a callback in the side, so that Apply hands
 * received decisions to the session, and removes it on destruction; decisions made here go out
 * through the side's SendDecision.
 */
#include "LanSide.h"

#include "engine/Scoring.h"

namespace corvane::lan {

// The session's end of a side: decisions go out through the side, and what the side applies comes in.
class SideLink final : public TableLink {
public:
    explicit SideLink(std::shared_ptr<LanSide> side)
        : side_(std::move(side))
    {
        side_->apply_ = [this](const Announcement& a) { Deliver(a); };
    }
    // The side is shared and can outlive this link; clearing apply_ makes a later Apply do nothing
    // instead of calling into a destroyed link.
    ~SideLink() override { side_->apply_ = nullptr; }
    SideLink(const SideLink&) = delete;
    SideLink& operator=(const SideLink&) = delete;

    void Send(const Announcement& a) override { side_->SendDecision(a); }
    DealLayout layout() const override { return side_->layout(); }

private:
    std::shared_ptr<LanSide> side_;
};

std::unique_ptr<TableLink> LanSide::MakeLink(std::shared_ptr<LanSide> side)
{
    return std::make_unique<SideLink>(std::move(side));
}

void LanSide::Apply(const Announcement& a) const
{
    if (apply_) apply_(a);
}

std::array<std::string, 3> NamesByPosition(const SeatNames& bySeat, int localSeat)
{
    std::array<std::string, 3> byPosition;
    // By the position rule in the header, local seat 2 puts seat 3 (next) at position 1, seat 1
    // (previous) at 2 and its own seat 2 at 3.
    for (int seat = 1; seat <= 3; ++seat)
        byPosition[static_cast<std::size_t>(SeatToPosition(seat, localSeat) - 1)] = bySeat[static_cast<std::size_t>(seat - 1)];
    return byPosition;
}

OneBased<int, 3> ResultsBySeat(const OneBased<int, 3>& byPosition, int localSeat)
{
    OneBased<int, 3> bySeat {};
    for (int seat = 1; seat <= 3; ++seat)
        bySeat[seat] = byPosition[SeatToPosition(seat, localSeat)];
    return bySeat;
}

OneBased<int, 3> GameResultsBySeat(const OneBased<int, 3>& scores, int localSeat)
{
    OneBased<int, 3> byPosition {};
    for (int p = 1; p <= 3; ++p)
        byPosition[p] = GameResult(scores, p);
    return ResultsBySeat(byPosition, localSeat);
}

} // namespace corvane::lan
