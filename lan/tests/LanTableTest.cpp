/*
 * Tests the LAN table over the twin network. It covers MessageStream cutting bytes into
 * fixed-length messages, a host relaying between two raw connections, the host's handshake checks,
 * real clients in the lobby, and a client reading the host's bytes however they are split. Raw
 * connections write exact bytes, including garbage and forged origins, and keep exactly what they
 * receive, while Seat records what each real side reports. With the default pumping, writes reach
 * the other end before Write returns; Pump is called after connects and closes.
 */
#include <gtest/gtest.h>

#include "LanFixture.h"
#include "engine/Dealing.h"
#include "lan/MessageStream.h"
#include "lan/TableMessage.h"

namespace corvane::lan::test {
namespace {

// A single byte holding the Diamonds value, built from the enum so that a naming message's
// parameter follows the enum's value.
const std::string kDiamonds(1, static_cast<char>(Suit::Diamonds));

// Flattens pieces to their bytes, with each dropped piece written as "dropped", so the cases can
// list expectations as plain strings.
std::vector<std::string> Frames(const std::vector<Piece>& pieces)
{
    std::vector<std::string> out;
    for (const Piece& p : pieces)
        out.push_back(std::holds_alternative<Frame>(p) ? std::get<Frame>(p).bytes : "dropped");
    return out;
}

// The stream is cut by the fixed lengths however the bytes arrive.
TEST(MessageStream, CutsByTheFixedLengths)
{
    Rng rng(5);
    const std::string deal = LanDealMessage(Shuffle(rng));
    // A chat message is seventeen bytes: 's', the seat digit, then fifteen bytes of text padded
    // with spaces (here "hi" plus thirteen spaces).
    const std::string chat = "s2hi             ";
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        std::vector<std::string> frames;
        // Bytes still held after the last read, waiting for the rest of a message; for example,
        // "hpas" leaves 4.
        std::size_t pending;
    } const cases[] = {
        {"exactly seven", {"hpasso2"}, {"hpasso2"}, 0},
        {"two in one read", {"hpasso2hpassz2"}, {"hpasso2", "hpassz2"}, 0},
        {"a remainder shorter than a message waits", {"hpasso2hpas"}, {"hpasso2"}, 4},
        {"split over reads", {"hpa", "sso2hp", "assz2"}, {"hpasso2", "hpassz2"}, 0},
        {"a deal byte by byte is one deal", {deal.substr(0, 40), deal.substr(40)}, {deal}, 0},
        {"a deal then a message", {deal + "hbegin1"}, {deal, "hbegin1"}, 0},
        {"chat between messages", {"hpasso2" + chat + "hhods13"}, {"hpasso2", chat, "hhods13"}, 0},
        {"handshake", {"qel8125conn", "ect1Anna  connect2+2"}, {"qel8125connect1Anna  "}, 10},
        {"garbage before a message is dropped", {"xyzhpasso2"}, {"dropped", "hpasso2"}, 0},
        {"an unknown tag", {"hfoo123hpasso2"}, {"dropped", "hpasso2"}, 0},
        {"an origin other than 1..3", {"hpasso4hpasso0hpasso3"}, {"dropped", "dropped", "hpasso3"}, 0},
        {"a bad parameter", {"hhods72higra" + kDiamonds + "1"}, {"dropped", "higra" + kDiamonds + "1"}, 0},
        {"a chat with seat 4", {"s4hello          hbegin1"}, {"dropped", "hbegin1"}, 0},
        {"abort", {"abort"}, {"abort"}, 0},
    };
    for (const Case& c : cases) {
        // A fresh stream for each case, so that bytes left pending by one case cannot join the
        // next.
        MessageStream stream;
        std::vector<std::string> frames;
        for (const std::string& read : c.reads)
            for (const std::string& f : Frames(stream.Take(read)))
                frames.push_back(f);
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(stream.pending(), c.pending) << c.name;
    }
}

// A host with two raw clients on seats 2 and 3, the game begun.
class HostTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.side->Listen(kPort));
        second = std::make_unique<Raw>(net, kPort);
        // Carries the connect through, so the host has accepted the connection before the join
        // bytes are written.
        net.Pump();
        second->connection->Write(JoinOf("Bob   "));
        third = std::make_unique<Raw>(net, kPort);
        net.Pump();
        third->connection->Write(JoinOf("Cid   "));
        ASSERT_EQ(host.side->clients(), 2);
        host.side->Begin();
        // Drops what the joins and Begin sent, so each test sees only its own traffic.
        second->received.clear();
        third->received.clear();
    }

    TwinNetwork net;
    Seat<LanHost> host {net, "Alice"};
    std::unique_ptr<Raw> second;
    std::unique_ptr<Raw> third;
};

TEST_F(HostTable, JoinsGetTheirSeatsAndTheNames)
{
    EXPECT_EQ(host.reports.joinedSeats, (std::vector<int> {2, 3}));
    EXPECT_EQ(host.side->names(), (SeatNames {"Alice ", "Bob   ", "Cid   "}));
}

TEST_F(HostTable, TwoMessagesInOneReadAreAppliedInOrderAndRelayedOnceEach)
{
    second->connection->Write("hpasso2hpassz2");
    ASSERT_EQ(host.reports.applied.size(), 2u);
    EXPECT_EQ(host.reports.applied[0].message, Message::Pass);
    EXPECT_EQ(host.reports.applied[1].message, Message::PassSecond);
    EXPECT_EQ(third->received, "hpasso2hpassz2");
    EXPECT_EQ(second->received, "") << "nothing goes back to its sender";
}

TEST_F(HostTable, EachOriginIsRelayedToTheOtherClients)
{
    struct Case {
        Raw* from; // null: the host's own decision
        std::string message;
        std::string toSecond;
        std::string toThird;
    } const cases[] = {
        {nullptr, "hbegin1", "hbegin1", "hbegin1"},
        {second.get(), "hplayo2", "", "hplayo2"},
        {third.get(), "hhods43", "hhods43", ""},
    };
    for (const Case& c : cases) {
        second->received.clear();
        third->received.clear();
        // Client cases write raw bytes from that seat; the null case sends through the host's own
        // link.
        if (c.from)
            c.from->connection->Write(c.message);
        else
            host.link->Send(Announcement {.message = Message::Begin});
        EXPECT_EQ(second->received, c.toSecond) << c.message;
        EXPECT_EQ(third->received, c.toThird) << c.message;
    }
    // Three cases ran, but only the two from clients show up in the host's applied list.
    EXPECT_EQ(host.reports.applied.size(), 2u) << "the host applies what the clients sent, not its own";
}

TEST_F(HostTable, TheDiamondsSuitIsNamedOnTheHostAndRelayed)
{
    const std::string naming = "higra" + kDiamonds + "2";
    second->connection->Write(naming);
    ASSERT_EQ(host.reports.applied.size(), 1u);
    EXPECT_EQ(host.reports.applied[0].message, Message::Name);
    EXPECT_EQ(host.reports.applied[0].param, Suit::Diamonds);
    EXPECT_EQ(third->received, naming);
}

TEST_F(HostTable, RefusedMessagesAreNeitherAppliedNorRelayed)
{
    for (const std::string bad : {"hpasso4", "hfoo122", "hhods92", "hpasso3", "xxxxxxx"})
        second->connection->Write(bad);
    EXPECT_TRUE(host.reports.applied.empty());
    EXPECT_EQ(third->received, "");
    EXPECT_EQ(host.reports.refused.size(), 5u) << "one note each, the forged origin 3 included";
}

TEST_F(HostTable, TheDealGoesToBothClients)
{
    Rng rng(3);
    const Deck deck = Shuffle(rng);
    host.link->Send(Announcement {.message = Message::DealDeck, .deck = deck});
    EXPECT_EQ(second->received, LanDealMessage(deck));
    EXPECT_EQ(third->received, LanDealMessage(deck));
}

TEST_F(HostTable, ChatIsForwardedToTheOtherClientAndShown)
{
    second->connection->Write("s2hello          ");
    EXPECT_EQ(third->received, "s2hello          ");
    EXPECT_EQ(host.reports.chat, (std::vector<std::pair<int, std::string>> {{2, "hello"}}));
    host.side->SendChat("a rather long line");
    // The host's chat goes out with seat 1 and is cut to fifteen bytes: "a rather long line" keeps
    // "a rather long l".
    EXPECT_EQ(second->received, "s1a rather long l");
}

TEST_F(HostTable, AClientLeavingDuringTheGameEndsItForTheOther)
{
    // Destroying the raw connection closes it, and Pump delivers that close to the host.
    second->connection.reset();
    net.Pump();
    EXPECT_EQ(host.reports.lost, 1);
    EXPECT_EQ(third->received, "abort");
    // The table already ended with the first loss, so the last client leaving adds none.
    third->connection.reset();
    net.Pump();
    EXPECT_EQ(host.reports.lost, 1) << "reported once";
}

TEST_F(HostTable, AbortFromAClientIsNotActedOn)
{
    // An abort arriving from a client is neither reported as a loss nor relayed to the other
    // client.
    second->connection->Write("abort");
    EXPECT_EQ(host.reports.lost, 0);
    EXPECT_EQ(third->received, "");
}

TEST(LanHost, AWrongGameCodeOrProtocolGetsNoReply)
{
    // Each request differs from the JoinOf prefix in one digit; the host must close without
    // replying.
    for (const std::string request : {"qel8225connect1Bob   ", "qel8124connect1Bob   "}) {
        // A fresh network and host for each request, so one refusal leaves nothing behind for the
        // next.
        TwinNetwork net;
        Seat<LanHost> host(net, "Alice");
        ASSERT_TRUE(host.side->Listen(kPort));
        Raw raw(net, kPort);
        net.Pump();
        raw.connection->Write(request);
        EXPECT_EQ(raw.received, "") << request;
        EXPECT_TRUE(raw.closed) << "so the client's wait shows the join failed";
        EXPECT_EQ(host.side->clients(), 0);
        EXPECT_EQ(host.reports.refused.size(), 1u);
    }
}

// Real clients: the third is refused, and the table's seats follow the connections while it waits.
class Lobby : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.side->Listen(kPort)); }
    std::unique_ptr<Seat<LanClient>> Join(const std::string& name)
    {
        auto c = std::make_unique<Seat<LanClient>>(net, name);
        c->side->Connect("127.0.0.1", kPort);
        // Pump completes the connect and the host's reply, so the returned client is already
        // seated or refused.
        net.Pump();
        return c;
    }

    TwinNetwork net;
    Seat<LanHost> host {net, "Alice"};
};

TEST_F(Lobby, TwoClientsSeeTheSameNamesInSeatOrder)
{
    const auto bob = Join("Bob");
    // With one client, the third seat is the computer and is named "PC    " in the names.
    EXPECT_TRUE(bob->side->withComputer());
    EXPECT_EQ(bob->side->names(), (SeatNames {"Alice ", "Bob   ", "PC    "}));
    const auto cid = Join("Cid");
    EXPECT_EQ(cid->side->seat(), 3);
    EXPECT_EQ(bob->side->seat(), 2);
    EXPECT_FALSE(bob->side->withComputer());
    EXPECT_EQ(bob->reports.joinedSeats, (std::vector<int> {2, 2})) << "the reply, then the third player";
    EXPECT_EQ(bob->side->names(), host.side->names());
    EXPECT_EQ(cid->side->names(), host.side->names());
    // NamesByPosition puts the given seat last and the other two before it in seat order. For seat
    // 3 that gives Alice, Bob, Cid (seats 1, 2, 3); for seat 2 it gives Cid, Alice, Bob (seats 3,
    // 1, 2).
    EXPECT_EQ(NamesByPosition(cid->side->names(), 3), (std::array<std::string, 3> {"Alice ", "Bob   ", "Cid   "}));
    EXPECT_EQ(NamesByPosition(bob->side->names(), 2), (std::array<std::string, 3> {"Cid   ", "Alice ", "Bob   "}));
}

TEST_F(Lobby, AThirdClientIsRefused)
{
    const auto bob = Join("Bob");
    const auto cid = Join("Cid");
    // A third client after two are seated is refused, and the refusal is reported on both sides.
    const auto dan = Join("Dan");
    EXPECT_FALSE(dan->side->accepted());
    EXPECT_EQ(dan->reports.joinFailed, 1);
    EXPECT_EQ(host.side->clients(), 2);
    EXPECT_EQ(host.reports.refused.size(), 1u);
}

TEST_F(Lobby, NoHostMeansTheJoinFailed)
{
    Seat<LanClient> lone(net, "Eve");
    // Nothing listens one port up, so the connect fails. The client counts this as a failed join,
    // not as a lost table.
    lone.side->Connect("127.0.0.1", kPort + 1);
    net.Pump();
    EXPECT_EQ(lone.reports.joinFailed, 1);
    EXPECT_EQ(lone.reports.lost, 0);
}

TEST_F(Lobby, ALeaverDuringTheWaitIsTakenOffItsSeat)
{
    auto bob = Join("Bob");
    const auto cid = Join("Cid");
    // Bob leaves before Begin, and Pump delivers the close to the host.
    bob.reset();
    net.Pump();
    EXPECT_EQ(host.side->clients(), 1);
    EXPECT_EQ(host.reports.left, 1);
    EXPECT_EQ(cid->side->seat(), 2) << "the remaining client moves up to seat 2";
    EXPECT_TRUE(cid->side->withComputer());
    EXPECT_EQ(cid->side->names(), (SeatNames {"Alice ", "Cid   ", "PC    "}));
    EXPECT_EQ(cid->reports.lost, 0);
    // The freed third seat is taken again by a newcomer.
    const auto dan = Join("Dan");
    EXPECT_EQ(dan->side->seat(), 3);
    EXPECT_EQ(host.side->names(), (SeatNames {"Alice ", "Cid   ", "Dan   "}));
    EXPECT_EQ(cid->side->names(), host.side->names());
}

TEST_F(Lobby, NoJoinsOnceTheGameBegan)
{
    const auto bob = Join("Bob");
    host.side->Begin();
    // Once Begin has run, the host refuses any further join.
    const auto cid = Join("Cid");
    EXPECT_EQ(cid->reports.joinFailed, 1);
    EXPECT_EQ(host.side->clients(), 1);
}

TEST_F(Lobby, WithOneClientNothingIsRelayedAndChatShowsOnTheHostOnly)
{
    const auto bob = Join("Bob");
    host.side->Begin();
    Rng rng(9);
    host.link->Send(Announcement {.message = Message::DealDeck, .deck = Shuffle(rng)});
    // With a single client, the client's pass reaches the host and is applied there, and there is
    // no one to relay it to.
    bob->link->Send(Announcement {.message = Message::Pass});
    ASSERT_EQ(host.reports.applied.size(), 1u);
    EXPECT_EQ(host.reports.applied[0].message, Message::Pass);
    bob->side->SendChat("hi");
    EXPECT_EQ(host.reports.chat, (std::vector<std::pair<int, std::string>> {{2, "hi"}}));
    EXPECT_TRUE(bob->reports.chat.empty()) << "the own line is shown by the window, not echoed";
    EXPECT_EQ(bob->reports.applied.size(), 1u) << "only the deal";
}

// A client reads whatever way the host's bytes arrive, and applies each message once, in order.
TEST(LanClient, SplitAndMergedReadsApplyEachMessageOnce)
{
    Rng rng(4);
    const Deck deck = Shuffle(rng);
    const std::string naming = "higra" + kDiamonds + "3";
    // Sizes 1, 3, 7, 8 and 30 cut the bytes below, at and above the seven-byte message length.
    for (const std::size_t chunk : {0u, 1u, 3u, 7u, 8u, 30u}) {
        // With manual pumping, every write waits and is delivered in chunks of the set size only
        // when Pump runs.
        TwinNetwork net(TwinNetwork::Pumping::Manual);
        net.SetChunkSize(chunk);
        const auto listener = net.Listen(kPort);
        std::unique_ptr<Connection> toClient;
        listener->SetAcceptor([&](std::unique_ptr<Connection> c) { toClient = std::move(c); });
        Seat<LanClient> bob(net, "Bob");
        bob.side->Connect("127.0.0.1", kPort);
        net.Pump();
        ASSERT_TRUE(toClient);
        // Written as the host's reply to the join, ahead of any game message.
        toClient->Write("connect2+2Alice Bob   Cid   ");
        toClient->Write(LanDealMessage(deck));
        // Passes with origins 3 and 1 are applied, the garbage is refused, and the naming is
        // applied, all within one write.
        toClient->Write("hpasso3hpasso1garbage" + naming);
        toClient->Write("hhods22"); // its own origin: refused
        toClient->Write("abort");
        net.Pump();
        // Four messages are applied: the deal, two passes and the naming. Neither the own-origin
        // play nor the abort is among them.
        ASSERT_EQ(bob.reports.applied.size(), 4u) << chunk;
        EXPECT_EQ(bob.reports.applied[0].message, Message::DealDeck);
        EXPECT_EQ(bob.reports.applied[0].deck, deck);
        EXPECT_EQ(bob.reports.applied[1].message, Message::Pass);
        EXPECT_EQ(bob.reports.applied[2].message, Message::Pass);
        EXPECT_EQ(bob.reports.applied[3].message, Message::Name);
        EXPECT_EQ(bob.reports.applied[3].param, Suit::Diamonds);
        // The garbage may be noted in pieces as it arrives; the refused own-origin message is last.
        ASSERT_GE(bob.reports.refused.size(), 2u) << chunk;
        EXPECT_NE(bob.reports.refused.back().find("hhods22"), std::string::npos) << chunk;
        EXPECT_EQ(bob.reports.lost, 1) << chunk;
        // The close after an abort adds no second loss.
        toClient.reset();
        net.Pump();
        EXPECT_EQ(bob.reports.lost, 1) << "reported once, chunk " << chunk;
    }
}

TEST(LanClient, ConnectThreeIsIgnoredOnSeatThree)
{
    TwinNetwork net;
    const auto listener = net.Listen(kPort);
    std::unique_ptr<Connection> toClient;
    listener->SetAcceptor([&](std::unique_ptr<Connection> c) { toClient = std::move(c); });
    Seat<LanClient> cid(net, "Cid");
    cid.side->Connect("127.0.0.1", kPort);
    net.Pump();
    toClient->Write("connect2+3Alice Bob   Cid   ");
    // The first reply seats Cid at seat 3. This second reply is refused, so the seat and Bob's
    // name stay as they were.
    toClient->Write("connect3+Alice Eve   Cid   ");
    EXPECT_EQ(cid.side->seat(), 3);
    EXPECT_EQ(cid.side->names()[1], "Bob   ");
    EXPECT_EQ(cid.reports.refused.size(), 1u);
}

} // namespace
} // namespace corvane::lan::test
