// Three rule-playing seats at one TableGame in memory: what the game sends reaches the seats in order,
// what they answer goes back, until nothing moves. A test may drop a seat or hold its frames back.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "Feed.h"
#include "server/gameserver/DeckSources.h"
#include "server/gameserver/RuleBotSeat.h"
#include "server/gameserver/TableGame.h"

namespace corvane::gameserver::testing {

class BotTable {
public:
    explicit BotTable(std::uint64_t seed = 7, TableTimes times = {})
        : game(SeededDeckSource(seed), times)
    {
        NewBots();
    }

    void NewBots()
    {
        for (int s = 1; s <= 3; ++s)
            bots[s - 1] = std::make_unique<RuleBotSeat>(s);
    }

    // Seats every seat in order and plays until nothing moves.
    void SeatAll()
    {
        for (int s = 1; s <= 3; ++s)
            Join(s);
        Run();
    }

    JoinVerdict Join(int seat)
    {
        Outbox out;
        const JoinVerdict verdict = game.Join(seat, out);
        Take(out);
        return verdict;
    }

    // A seat's frame, exactly as given.
    void Send(int seat, const std::string& frame)
    {
        Outbox out;
        game.Receive(seat, frame, out);
        Take(out);
    }

    void Take(Outbox& out)
    {
        for (auto& send : out.sends)
            received[send.seat - 1].push_back(send.bytes), inbox.push_back(send);
        for (const int seat : out.hangUps)
            hungUp[seat - 1] = true;
        if (out.report) reports.push_back(*out.report);
    }

    // Delivers what was sent to seats that still listen, and sends their answers, until quiet.
    void Run()
    {
        while (!inbox.empty()) {
            const Outbox::Send send = inbox.front();
            inbox.pop_front();
            if (muted[send.seat - 1]) continue;
            for (const std::string& frame : Feed(*bots[send.seat - 1], send.bytes)) {
                if (held[send.seat - 1] || (hold && hold(send.seat, frame))) {
                    heldFrames[send.seat - 1].push_back(frame);
                    continue;
                }
                Send(send.seat, frame);
            }
        }
    }

    RuleBotSeat& bot(int seat) { return *bots[seat - 1]; }

    TableGame game;
    std::array<std::unique_ptr<RuleBotSeat>, 3> bots;
    std::deque<Outbox::Send> inbox;
    std::array<std::vector<std::string>, 3> received;
    std::array<bool, 3> hungUp {};
    std::array<bool, 3> muted {}; // the seat's computer is gone: nothing reaches it
    std::array<bool, 3> held {}; // the seat does not answer (its frames are kept here)
    std::function<bool(int seat, const std::string& frame)> hold; // holds back only the frames it names
    std::array<std::vector<std::string>, 3> heldFrames;
    std::vector<GameReport> reports;
};

} // namespace corvane::gameserver::testing
