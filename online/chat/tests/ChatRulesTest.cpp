// The chat's plain rules: the characters that travel, the two files, the news number, the badges and the
// pause between messages.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "online/chat/rules/ChatFiles.h"
#include "online/chat/rules/ChatRoomPlan.h"
#include "online/chat/rules/ChatText.h"
#include "online/chat/rules/ChatWatch.h"
#include "online/chat/rules/NewsNumber.h"
#include "online/chat/rules/SendGate.h"
#include "storage/FileBytes.h"

namespace corvane::online::chat {
namespace {

// Each typed text must turn into its stored form, and ChatSafe must leave its own output
// unchanged, since "_" and every kept character are themselves allowed.
TEST(ChatText, CharactersOutsideTheNamesSetTravelAsUnderscores)
{
    // In "price: 5%" the colon, the space and "%" each become one "_"; in "Straße" the single ß
    // becomes one "_".
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Hello world", "Hello_world"},
        {"Привет, мир!", "Привет,_мир!"},
        {"ёЁ ok", "ёЁ_ok"},
        {"a$b*c~d#e", "a_b_c_d_e"},
        {"tab\there", "tab_here"},
        {"(a-b.c@d)", "(a-b.c@d)"},
        {"price: 5%", "price__5_"},
        {"snow ☃", "snow__"}, // a character the code page lacks
        {"Straße", "Stra_e"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatSafe(c.typed), c.stored) << c.typed;
        EXPECT_EQ(ChatSafe(ChatSafe(c.typed)), ChatSafe(c.typed)) << "twice: " << c.typed;
    }
}

TEST(ChatText, UnderscoresAreShownAsSpaces)
{
    // Only underscores change, a trailing one included, so "#" passes as it is.
    EXPECT_EQ(ChatShown("Hello_world_"), "Hello world ");
    EXPECT_EQ(ChatShown("Привет,_мир!"), "Привет, мир!");
    EXPECT_EQ(ChatShown("#"), "#");
}

TEST(ChatText, TheStampJoinsTimeDateAndTitle)
{
    // Only the title goes through ChatSafe: the colons and dots of the time and date stay, while
    // the space in "Three Hands" becomes "_".
    EXPECT_EQ(ChatStamp("12:34:56", "13.12.2026", "Corvane"), "12:34:56_13.12.2026_Corvane");
    EXPECT_EQ(ChatStamp("09:00:00", "01.01.2027", "Three Hands"), "09:00:00_01.01.2027_Three_Hands");
}

TEST(ChatText, OnlyATextWithWordsIsSent)
{
    EXPECT_TRUE(HasWords("hi"));
    EXPECT_TRUE(HasWords("  hi "));
    // Spaces, tabs, CR and LF all count as blanks, so an empty or all-blank text is not sent.
    EXPECT_FALSE(HasWords(""));
    EXPECT_FALSE(HasWords("   \t"));
}

TEST(NewsNumberTest, FiveDigitsAfterTheFirstMarker)
{
    // Only the first marker counts and the match is case-sensitive; fewer than five characters, or
    // any non-digit among them, gives 0, the same value as "QelNews00000".
    const struct {
        const char* page;
        int number;
    } cases[] = {
        {"<!-- QelNews00012 -->", 12},
        {"QelNews99999", 99999},
        {"QelNews00000", 0},
        {"a QelNews00003 b QelNews00009", 3},
        {"no marker here", 0},
        {"QelNews0001", 0}, // the page ends before five characters
        {"QelNews12a45", 0},
        {"QelNews -1234", 0},
        {"qelnews00012", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewsNumber(c.page), c.number) << c.page;
}

class ChatFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test's name give each test its own folder; remove_all first
        // clears one left by an earlier run.
        folder_ = std::filesystem::temp_directory_path()
            / ("corvane-chat-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void Write(const std::filesystem::path& path, const std::string& bytes)
    {
        // Binary mode writes the bytes as given, with no newline translation, so each case
        // controls the exact file contents.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Read(const std::filesystem::path& path)
    {
        return storage::ReadFileBytes(path, 1024).bytes;
    }
    std::filesystem::path folder_;
};

TEST_F(ChatFileTest, AMissingChatFileIsCreatedWithItsDefaults)
{
    const auto path = folder_ / kChatFileName;
    // Loading a missing file returns the defaults and writes them as three CRLF-ended lines.
    EXPECT_EQ(LoadChatFile(path), ChatFile {});
    EXPECT_EQ(Read(path), "1\r\n0\r\n0\r\n");
}

TEST_F(ChatFileTest, TheChatFileReadsBackWhatWasSaved)
{
    const auto path = folder_ / kChatFileName;
    const ChatFile file {42, MessageOrder::LastAtBottom, NewMessage::OpensTheWindow};
    // Saving and loading must round-trip every field; the chosen order and the chosen window
    // behaviour are each stored as "1".
    ASSERT_TRUE(SaveChatFile(path, file));
    EXPECT_EQ(Read(path), "42\r\n1\r\n1\r\n");
    EXPECT_EQ(LoadChatFile(path), file);
}

TEST_F(ChatFileTest, ADamagedLineKeepsItsDefault)
{
    // Each line is judged on its own: "x" loses only the number, "-5" and an overflowing number
    // fall back to 1, and "2" is no valid order while the third line still takes effect.
    const struct {
        const char* bytes;
        ChatFile expected;
    } cases[] = {
        {"7\n1\n1\n", {7, MessageOrder::LastAtBottom, NewMessage::OpensTheWindow}},
        {"7", {7, MessageOrder::NewestFirst, NewMessage::WaitsForTheBadge}},
        {"x\n1\n0\n", {1, MessageOrder::LastAtBottom, NewMessage::WaitsForTheBadge}},
        {"-5\n2\n1\n", {1, MessageOrder::NewestFirst, NewMessage::OpensTheWindow}},
        {"99999999999999\n0\n0\n", {1, MessageOrder::NewestFirst, NewMessage::WaitsForTheBadge}},
        {"", {}},
        {"\xff\xfe\x00\x01", {}},
    };
    const auto path = folder_ / kChatFileName;
    for (const auto& c : cases) {
        Write(path, c.bytes);
        EXPECT_EQ(LoadChatFile(path), c.expected) << c.bytes;
    }
}

TEST_F(ChatFileTest, TheNewsFileHoldsTheLastNumber)
{
    const auto path = folder_ / kNewsFileName;
    // Unlike the chat file, a missing news file reads as 0 and is not created; non-numeric content
    // also reads as 0.
    EXPECT_EQ(LoadNewsFile(path), 0);
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading never creates the news file";
    ASSERT_TRUE(SaveNewsFile(path, 17));
    EXPECT_EQ(Read(path), "17\r\n");
    EXPECT_EQ(LoadNewsFile(path), 17);
    Write(path, "garbage");
    EXPECT_EQ(LoadNewsFile(path), 0);
}

TEST_F(ChatFileTest, AFileThatCannotBeWrittenReportsIt)
{
    // The parent folder does not exist, so both saves must report failure.
    const auto path = folder_ / "no-such-folder" / kChatFileName;
    EXPECT_FALSE(SaveChatFile(path, ChatFile {}));
    EXPECT_FALSE(SaveNewsFile(path, 3));
}

TEST(ChatWatchTest, NewsEveryThirdTickOnTheMenuAndTheRoomEveryNinetieth)
{
    ChatWatch watch;
    int news = 0, room = 0;
    // Over 180 ticks on the menu, news is due on ticks 0, 3, ..., 177, which is 60 times, and the
    // room on ticks 0 and 90.
    for (int tick = 0; tick < 180; ++tick) {
        const DueReads due = watch.Tick(Screen::Menu);
        news += due.news;
        room += due.room;
        if (tick == 0) {
            EXPECT_TRUE(due.news && due.room) << "the first tick looks at both";
        }
    }
    EXPECT_EQ(news, 60);
    EXPECT_EQ(room, 2);
}

TEST(ChatWatchTest, NewsWaitsForTheMenuButTheRoomDoesNot)
{
    ChatWatch watch;
    const DueReads due = watch.Tick(Screen::Elsewhere);
    EXPECT_FALSE(due.news);
    EXPECT_TRUE(due.room);
}

TEST(ChatWatchTest, ARaisedBadgeStopsItsOwnChecksUntilSeen)
{
    ChatWatch watch;
    // Both badges go up before any tick: 5 is above 4, and 9 is above the file's lastSeen of 8.
    ASSERT_TRUE(watch.NewsRead(5, 4));
    EXPECT_EQ(watch.RoomRead(9, ChatFile {8}, Game::None, ChatWindow::Closed), RoomNews::Badge);
    for (int tick = 0; tick < 200; ++tick) {
        const DueReads due = watch.Tick(Screen::Menu);
        EXPECT_FALSE(due.news || due.room);
    }
    watch.NewsOpened();
    watch.RoomSeen();
    EXPECT_FALSE(watch.news() || watch.chat());
    int news = 0, room = 0;
    // The counter already stands at 200, so ticks 200 to 289 give news on 201, 204, ..., 288,
    // which is 30 times, and the room only on 270.
    for (int tick = 0; tick < 90; ++tick) {
        const DueReads due = watch.Tick(Screen::Menu);
        news += due.news;
        room += due.room;
    }
    EXPECT_EQ(news, 30);
    EXPECT_EQ(room, 1);
}

TEST(ChatWatchTest, OnlyANumberAboveTheSeenOneRaisesABadge)
{
    // Each case uses fresh watches, so one case's raised badge cannot hide the next; a number that
    // is equal to the seen one, lower, or missing raises nothing.
    const struct {
        std::optional<int> read;
        int seen;
        bool raised;
    } cases[] = {
        {5, 4, true},
        {4, 4, false},
        {3, 4, false},
        {std::nullopt, 0, false}, // a failed read counts as nothing new
        {0, 0, false},
    };
    for (const auto& c : cases) {
        ChatWatch news;
        EXPECT_EQ(news.NewsRead(c.read, c.seen), c.raised);
        EXPECT_EQ(news.news(), c.raised);
        ChatWatch room;
        const RoomNews verdict = room.RoomRead(c.read, ChatFile {c.seen}, Game::None, ChatWindow::Closed);
        EXPECT_EQ(verdict, c.raised ? RoomNews::Badge : RoomNews::Nothing);
        EXPECT_EQ(room.chat(), c.raised);
    }
}

TEST(ChatWatchTest, TheWindowOpensByItselfOnlyOverAGameWhenChosenAndClosed)
{
    // Only the first case meets all three conditions; changing any one of them drops the verdict
    // to a plain Badge.
    const struct {
        Game game;
        NewMessage onNew;
        ChatWindow window;
        RoomNews verdict;
    } cases[] = {
        {Game::Running, NewMessage::OpensTheWindow, ChatWindow::Closed, RoomNews::BadgeAndWindow},
        {Game::None, NewMessage::OpensTheWindow, ChatWindow::Closed, RoomNews::Badge},
        {Game::Running, NewMessage::WaitsForTheBadge, ChatWindow::Closed, RoomNews::Badge},
        {Game::Running, NewMessage::OpensTheWindow, ChatWindow::Open, RoomNews::Badge},
    };
    for (const auto& c : cases) {
        ChatWatch watch;
        EXPECT_EQ(watch.RoomRead(3, ChatFile {2, MessageOrder::NewestFirst, c.onNew}, c.game, c.window), c.verdict);
    }
}

TEST(SendGateTest, OneMessageEveryFifteenSecondsUnderAValidName)
{
    using namespace std::chrono_literals;
    const SendGate::Clock::time_point t0 {};
    SendGate gate;
    EXPECT_TRUE(gate.Open(t0, Personal::Valid));
    EXPECT_FALSE(gate.Open(t0, Personal::Invalid));
    gate.Sent(t0);
    // One millisecond short of the pause the gate stays shut; at exactly 15 seconds it opens,
    // because the wait is zero once now reaches lastSent plus the pause.
    EXPECT_FALSE(gate.Open(t0 + 14999ms, Personal::Valid));
    EXPECT_EQ(gate.Wait(t0 + 10s), 5s);
    EXPECT_TRUE(gate.Open(t0 + 15s, Personal::Valid));
    EXPECT_FALSE(gate.Open(t0 + 15s, Personal::Invalid));
    EXPECT_EQ(gate.Wait(t0 + 20s), 0s);
}

TEST(ChatRoomPlanTest, RowsShowNewestFirstOrTheLastAtTheBottomWithTheUnseenMarked)
{
    // Rows are given newest first, as the service lists them; rows 1 and 2 leave their other
    // fields at their defaults.
    std::vector<TQelRecord> rows(3);
    rows[0].Score = 12;
    rows[0].Nick = "ann";
    rows[0].City = "New_York";
    rows[0].Country = "1-001";
    rows[0].R09 = "good_game!";
    rows[1].Score = 11;
    rows[2].Score = 10;
    rows[2].R09 = "hi";
    const std::vector<ChatLine> newest = PlanChatLines(rows, 10, MessageOrder::NewestFirst);
    ASSERT_EQ(newest.size(), 3U);
    EXPECT_EQ(newest[0].number, "12.");
    EXPECT_EQ(newest[0].nick, "ann");
    EXPECT_EQ(newest[0].city, "New York");
    EXPECT_EQ(newest[0].country, "Russia");
    EXPECT_EQ(newest[1].country, "#") << "a code outside the lists is shown as stored";
    EXPECT_EQ(newest[0].message, "good game!");
    EXPECT_EQ(newest[0].seen, Seen::New);
    EXPECT_EQ(newest[1].seen, Seen::New);
    EXPECT_EQ(newest[2].seen, Seen::Before);
    const std::vector<ChatLine> bottom = PlanChatLines(rows, 10, MessageOrder::LastAtBottom);
    ASSERT_EQ(bottom.size(), 3U);
    // LastAtBottom reverses the list, so the oldest row, 10, comes first and 12 comes last.
    EXPECT_EQ(bottom[0].number, "10.");
    EXPECT_EQ(bottom[0].message, "hi");
    EXPECT_EQ(bottom[2].number, "12.");
    EXPECT_EQ(PlanChatLines(rows, 10, MessageOrder::NewestFirst, CountryNames::Russian)[0].country, "Россия");
    // NewestNumber takes the first row's number; an empty room gives none for the number and no
    // lines.
    EXPECT_EQ(NewestNumber(rows), 12);
    EXPECT_EQ(NewestNumber({}), std::nullopt);
    EXPECT_TRUE(PlanChatLines({}, 0, MessageOrder::LastAtBottom).empty());
}

} // namespace
} // namespace corvane::online::chat
