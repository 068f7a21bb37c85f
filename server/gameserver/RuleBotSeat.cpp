#include "RuleBotSeat.h"

#include "engine/Scoring.h"
#include "OwnDecision.h"
#include "flow/LocalAutoPlay.h"

namespace corvane::gameserver {

RuleBotSeat::RuleBotSeat(int seat, Start start)
    : seat_(seat)
    , flow_(host_)
    , resuming_(start == Start::Resuming)
{
}

std::string RuleBotSeat::ConnectFrame() const
{
    return gameserver::ConnectFrame(seat_);
}

SeatResults RuleBotSeat::BySeat(const OneBased<int, 3>& byPosition) const
{
    SeatResults bySeat {};
    for (int s = 1; s <= 3; ++s)
        bySeat[s] = byPosition[SeatToPosition(s, seat_)];
    return bySeat;
}

std::vector<std::string> RuleBotSeat::Receive(std::string_view piece)
{
    if (end_ != BotEnd::Playing || piece.empty()) return {};
    switch (piece.front()) {
    case 'b': {
        const auto deck = ParseDealMessage(piece);
        if (!deck) return {};
        if (!dealt_) {
            TableSetup setup;
            setup.mode = TableMode::Online;
            setup.seat = seat_;
            flow_.StartGame(setup, 1, 0);
            dealt_ = true;
        }
        flow_.ApplyReceivedDeal(*deck, DealLayout::Server);
        return Act();
    }
    case 'h': {
        const auto parsed = ParseGameFrame(piece);
        if (!parsed) return {};
        // Replayed, the seat's own decisions come back too: they are its own commands again.
        if (parsed->origin == seat_) {
            ApplyOwnDecision(flow_, parsed->message, parsed->param);
            host_.TakeAnnouncement();
        } else {
            flow_.ApplyRemote(parsed->message, parsed->param);
        }
        return Act();
    }
    case 'e':
        end_ = BotEnd::Completed;
        for (int s = 1; s <= 3; ++s)
            results_[s] = GameResult(flow_.table().rec.scores, SeatToPosition(s, seat_));
        return {};
    case 'a':
        end_ = BotEnd::Aborted;
        endSeat_ = piece.size() > 5 ? piece[5] - '0' : 0;
        return {};
    case 'T':
        end_ = BotEnd::TimedOut;
        endSeat_ = SeatOf(piece);
        return {};
    case 'r':
        if (piece.substr(0, 7) == "refused") end_ = BotEnd::Refused;
        if (piece == ReadyFrame(seat_)) {
            resuming_ = false;
            return Act();
        }
        return {};
    default:
        return {};
    }
}

std::vector<std::string> RuleBotSeat::Act()
{
    std::vector<std::string> frames;
    while (end_ == BotEnd::Playing && !resuming_ && flow_.LocalMustAct()) {
        if (!PlayLocalLikeComputer(flow_).ok()) break;
        const auto a = host_.TakeAnnouncement();
        if (!a) break;
        if (a->message == Message::NextDeal) {
            frames.push_back(Frame("bnext", seat_));
            break;
        }
        if (a->message == Message::Results) {
            results_ = BySeat(a->results);
            frames.push_back(ResultFrame(results_, seat_));
            end_ = BotEnd::Completed;
            break;
        }
        frames.push_back(GameFrame(a->message, a->param, seat_));
        ++decisions_;
    }
    return frames;
}

} // namespace corvane::gameserver
