/*
 * Runs one seat's table flow against the server's frames. Deals and the other seats' decisions go
 * into the flow. Act then lets the computer player's rules decide while the flow waits on this
 * seat, turning each announcement into an outgoing frame. Once the end state leaves Playing, every
 * later frame is ignored.
 */
#include "RuleBotSeat.h"

#include "OwnDecision.h"
#include "flow/LocalAutoPlay.h"
#include "lan/LanSide.h"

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

std::vector<std::string> RuleBotSeat::Receive(const lan::ServerFrame& frame)
{
    if (end_ != BotEnd::Playing) return {};
    switch (frame.kind) {
    case lan::ServerFrameKind::Deal:
        // The game is started only on the first deal; later deals go into the same game.
        if (!dealt_) {
            TableSetup setup;
            setup.mode = TableMode::Online;
            setup.seat = seat_;
            flow_.StartGame(setup, 1, 0);
            dealt_ = true;
        }
        flow_.ApplyReceivedDeal(frame.deck, DealLayout::Server);
        return Act();
    case lan::ServerFrameKind::Game:
        // Replayed, the seat's own decisions come back too: they are its own commands again.
        if (frame.seat == seat_) {
            ApplyOwnDecision(flow_, frame.message, frame.param);
            // The announcement of a replayed own decision is dropped, so a later Act cannot take
            // it for one of its own.
            host_.TakeAnnouncement();
        } else {
            flow_.ApplyRemote(frame.message, frame.param);
        }
        return Act();
    case lan::ServerFrameKind::End:
        end_ = BotEnd::Completed;
        // On "e" the results are computed from the flow's own scores, in seat order.
        results_ = lan::GameResultsBySeat(flow_.table().rec.scores, seat_);
        return {};
    case lan::ServerFrameKind::Abort:
        end_ = BotEnd::Aborted;
        endSeat_ = frame.seat;
        return {};
    case lan::ServerFrameKind::TimeOut:
        end_ = BotEnd::TimedOut;
        endSeat_ = frame.seat;
        return {};
    case lan::ServerFrameKind::Refused:
        end_ = BotEnd::Refused;
        return {};
    case lan::ServerFrameKind::Back:
        // A "ready" for another seat changes nothing here.
        if (frame.seat != seat_) return {};
        resuming_ = false;
        return Act();
    default:
        return {};
    }
}

std::vector<std::string> RuleBotSeat::Act()
{
    std::vector<std::string> frames;
    // Each pass makes one decision. The loop stops when the flow no longer waits on this seat,
    // when a decision fails or announces nothing, or after NextDeal or Results, whose frame is the
    // last one sent for this event.
    while (end_ == BotEnd::Playing && !resuming_ && flow_.LocalMustAct()) {
        if (!PlayLocalLikeComputer(flow_).ok()) break;
        const auto a = host_.TakeAnnouncement();
        if (!a) break;
        if (a->message == Message::NextDeal) {
            frames.push_back(lan::OnlineNextDealFrame(seat_));
            break;
        }
        if (a->message == Message::Results) {
            results_ = lan::ResultsBySeat(a->results, seat_);
            frames.push_back(ResultFrame(results_, seat_));
            // Sending the results completes the game for this seat, so everything that arrives
            // afterwards is ignored.
            end_ = BotEnd::Completed;
            break;
        }
        frames.push_back(GameFrame(a->message, a->param, seat_));
    }
    return frames;
}

} // namespace corvane::gameserver
