/*
 * Drives the LAN entry checks and the wait plan with tables of cases and scripted calls.
 * LanEntryCheck::Submit turns a role, an address text and a port text into a LanVerdict. That
 * verdict holds either a message with the field to focus, or a target to connect to. The edit
 * functions return what the field should show and, optionally, what to store. AddressBoxes picks
 * the address boxes to offer. WaitPlan is stepped through Tick, Seated, Accepted, PressOk and
 * PressCancel, and read back through its lines, its button states and its outcome.
 */
#include <gtest/gtest.h>

#include "windows/LanEntryCheck.h"
#include "windows/WaitPlan.h"

namespace corvane::windows {
namespace {

using words::W;

// Each row gives a role, the typed address and port, the expected message, and the field that
// should get focus. A row with no message expects the entry to be accepted.
TEST(LanEntryCheck, OkChecksTheClientsAddressThenThePort)
{
    struct Case {
        LanRole role;
        const char* address;
        const char* port;
        std::optional<W> message;
        LanFocus focus;
    };
    const Case cases[] = {
        {LanRole::Client, "192.168.0.10", "25666", std::nullopt, LanFocus::Port},
        {LanRole::Client, "10.0.0.300", "25666", std::nullopt, LanFocus::Port}, // a part of 300 passes
        {LanRole::Client, "10.0.0.", "25666", W::IncorrectIpAddress, LanFocus::Address},
        {LanRole::Client, "10.0.0.1.", "25666", W::IncorrectIpAddress, LanFocus::Address},
        {LanRole::Client, "10.0.0.1000", "25666", W::IncorrectIpAddress, LanFocus::Address},
        {LanRole::Client, "10..0.1", "25666", W::IncorrectIpAddress, LanFocus::Address},
        {LanRole::Client, "10.0.1", "25666", W::IncorrectIpAddress, LanFocus::Address},
        {LanRole::Client, "", "25666", W::IncorrectIpAddress, LanFocus::Address},
        // The address is checked before the port.
        {LanRole::Client, "10.0.0.", "", W::IncorrectIpAddress, LanFocus::Address},
        {LanRole::Client, "127.0.0.1", "", W::IncorrectPort, LanFocus::Port},
        // A server has no address to check.
        {LanRole::Server, "", "25666", std::nullopt, LanFocus::Port},
        {LanRole::Server, "", "", W::IncorrectPort, LanFocus::Port},
        // A port no socket can take would fail later without a word.
        {LanRole::Server, "", "0", W::IncorrectPort, LanFocus::Port},
        {LanRole::Server, "", "65536", W::IncorrectPort, LanFocus::Port},
        {LanRole::Server, "", "65535", std::nullopt, LanFocus::Port},
    };
    // The rows run in order and share nothing, so a failing row does not disturb the rows after
    // it.
    for (const Case& c : cases) {
        const LanVerdict v = LanEntryCheck::Submit(c.role, QString::fromLatin1(c.address), QString::fromLatin1(c.port));
        // Labels any failure with the row's address and port, since the rows are otherwise
        // indistinguishable in the output.
        SCOPED_TRACE(std::string(c.address) + " / " + c.port);
        EXPECT_EQ(v.message, c.message);
        // A verdict carries exactly one of a message or a target, never both and never neither.
        EXPECT_EQ(v.target.has_value(), !c.message.has_value());
        // Focus is compared only for rejected rows; the Port focus listed for accepted rows is not
        // checked.
        if (c.message) EXPECT_EQ(v.focus, c.focus);
        if (v.target) {
            EXPECT_EQ(v.target->role, c.role);
            // The target port is the typed text through toInt, so "65535" must come back as 65535.
            EXPECT_EQ(v.target->port, QString::fromLatin1(c.port).toInt());
            // A server's target address is expected to be empty, and a client's to be the typed
            // text unchanged.
            EXPECT_EQ(v.target->address, c.role == LanRole::Client ? c.address : "");
        }
    }
}

// Each edit yields the text the field shows and an optional value to store. When nothing is
// stored, the setting keeps its earlier value. Typing that is rejected shows the last good value
// instead of the typed text.
TEST(LanEntryCheck, EditsKeepDigitsAndStoreAtOnce)
{
    struct Case {
        bool port; // else the address edit
        LanRole role;
        const char* typed;
        const char* shown;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {false, LanRole::Client, "192.168.1.2", "192.168.1.2", "192.168.1.2"},
        {false, LanRole::Client, "192.168.1.x", "10.1.1.1", std::nullopt}, // the last address comes back
        {false, LanRole::Client, "192 168", "10.1.1.1", std::nullopt},
        {false, LanRole::Client, "", "", std::nullopt}, // an emptied edit does not clear the setting
        {false, LanRole::Server, "192.168.1.2", "192.168.1.2", std::nullopt}, // only a client's is kept
        {true, LanRole::Server, "2566", "2566", "2566"},
        {true, LanRole::Server, "25a66", "25666", std::nullopt}, // the last port comes back
        {true, LanRole::Server, "-1", "25666", std::nullopt},
        {true, LanRole::Server, "", "", std::nullopt},
        {true, LanRole::Server, "99999", "99999", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        const LanEdit e = c.port ? LanEntryCheck::PortEdited(typed, "25666")
                                 : LanEntryCheck::AddressEdited(typed, c.role, "10.1.1.1");
        EXPECT_EQ(e.shown, QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(e.store, c.stored) << c.typed;
    }
    // AddressFor ignores the stored address for a server and returns an empty string; for a client
    // it returns the stored address.
    EXPECT_EQ(LanEntryCheck::AddressFor(LanRole::Server, "10.1.1.1"), QString());
    EXPECT_EQ(LanEntryCheck::AddressFor(LanRole::Client, "10.1.1.1"), QStringLiteral("10.1.1.1"));
}

// AddressBoxes takes the interface addresses and the internet's answer and returns a fixed number
// of boxes. The last two boxes are kept for the internet address and for loopback.
TEST(LanEntryCheck, AddressBoxesKeepRoomForTheInternetAndTheLoop)
{
    const auto q = [](const char* s) { return QString::fromLatin1(s); };
    std::vector<QString> many;
    // Eight distinct interfaces are more than the boxes can hold, so the trimming shows.
    for (int i = 1; i <= 8; ++i)
        many.push_back(QStringLiteral("10.0.0.%1").arg(i));

    auto boxes = AddressBoxes(many, q("80.1.2.3"));
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[3].address, q("10.0.0.4"));
    EXPECT_EQ(boxes[4], (AddressBox {q("80.1.2.3"), q("Internet")}));
    EXPECT_EQ(boxes[5], (AddressBox {q("127.0.0.1"), q("Loop")}));

    // Without the internet's answer one more interface fits; empty, repeated and loopback ones are left out.
    boxes = AddressBoxes({q(""), q("127.0.0.1"), q("10.0.0.1"), q("10.0.0.1"), q("192.168.5.5")}, QString());
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].address, q("10.0.0.1"));
    EXPECT_EQ(boxes[1].address, q("192.168.5.5"));
    EXPECT_EQ(boxes[2].hint, q("Loop"));
    // With no internet answer, the eight interfaces fill five boxes and the Loop box takes the
    // sixth, still six in all.
    EXPECT_EQ(AddressBoxes(many, QString()).size(), 6u);
}

TEST(WaitPlan, HostWaitsForPlayersThenOnlyBegins)
{
    WaitPlan plan(LanRole::Server);
    EXPECT_EQ(plan.lines()[0], W::ExpectingOtherPlayers);
    // Lines are tested as booleans, so an unset line tests false.
    EXPECT_FALSE(plan.lines()[1] || plan.lines()[2] || plan.lines()[3]);
    EXPECT_FALSE(plan.okEnabled());
    EXPECT_TRUE(plan.cancelEnabled());
    plan.Tick();
    EXPECT_EQ(plan.lines()[0], W::ExpectingOtherPlayers); // a host's flag is clear
    // Ok is still disabled here, so the press changes nothing.
    plan.PressOk();
    EXPECT_EQ(plan.outcome(), WaitOutcome::Open);

    plan.Seated(1);
    EXPECT_EQ(plan.lines()[1], W::SecondPlayerConnected);
    EXPECT_FALSE(plan.lines()[2]);
    EXPECT_TRUE(plan.okEnabled());
    EXPECT_FALSE(plan.cancelEnabled());
    // Cancel is disabled once a player is seated, so the outcome stays Open.
    plan.PressCancel();
    EXPECT_EQ(plan.outcome(), WaitOutcome::Open);
    plan.Seated(2);
    EXPECT_EQ(plan.lines()[2], W::ThirdPlayerConnected);
    // Both left again before Ok: back to waiting, and Cancel may be pressed.
    plan.Seated(0);
    EXPECT_FALSE(plan.lines()[1] || plan.lines()[2]);
    EXPECT_FALSE(plan.okEnabled());
    EXPECT_TRUE(plan.cancelEnabled());
    // Seated may jump straight from 0 to 2, and Ok then starts the game.
    plan.Seated(2);
    plan.PressOk();
    EXPECT_EQ(plan.outcome(), WaitOutcome::Start);
}

// A client's first line turns from the expectation of a game to no accessible games after one
// Tick. Only Accepted moves it to Start, and Seated is ignored. After Cancel, a late Accepted
// leaves the outcome at Cancel.
TEST(WaitPlan, ClientShowsNoGamesUntilTheHostAnswers)
{
    WaitPlan plan(LanRole::Client);
    EXPECT_EQ(plan.lines()[0], W::ExpectationOfGame);
    // A client's Ok is disabled from the start and stays so; the host's answer, not a press,
    // starts the game.
    EXPECT_FALSE(plan.okEnabled());
    plan.Tick();
    EXPECT_EQ(plan.lines()[0], W::NoAccessibleGames);
    plan.Seated(1); // a host's news means nothing here
    EXPECT_FALSE(plan.okEnabled());
    plan.Accepted();
    EXPECT_EQ(plan.outcome(), WaitOutcome::Start);
    EXPECT_FALSE(plan.joinFailed());

    WaitPlan cancelled(LanRole::Client);
    cancelled.PressCancel();
    EXPECT_EQ(cancelled.outcome(), WaitOutcome::Cancel);
    cancelled.Accepted(); // too late: the socket is closed
    EXPECT_EQ(cancelled.outcome(), WaitOutcome::Cancel);
}

} // namespace
} // namespace corvane::windows
