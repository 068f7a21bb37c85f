// The club's world top-ten, personal data and statistics windows over their plain rules.
#include "windows/CountryBox.h"
#include "windows/PersonalData.h"
#include "windows/StatisticsPlan.h"
#include "windows/TFStat.h"
#include "windows/TFormServerInfo.h"
#include "windows/TFormServerWrite.h"
#include "windows/WordText.h"
#include "windows/WorldTopTenPlan.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace corvane::windows {
namespace {

// Every row gets the city "Oslo", so these tests never see an empty city.
WorldRow Row(int place, const char* country, const char* nick, const char* sex, const char* value)
{
    return {place, country, "Oslo", nick, sex, value};
}

TEST(WorldTopTenPlan, RowsAsWritten)
{
    // The third row, with nick "#", is the placeholder of an empty table, which the plan drops.
    const std::vector<WorldRow> rows = {Row(1, "1-001", "ann", "F", "640"), Row(2, "Bosnia_Herz.", "bob", "M", "30.05"),
        Row(3, "#", "#", "M", "0")};
    const WorldTopTenView view = PlanWorldTopTen(WorldTable::AccountCycle, rows, 2, 0);
    EXPECT_EQ(view.caption, "ACCOUNT. SCORE. GAMES IN CYCLE");
    EXPECT_TRUE(view.notice.isEmpty());
    ASSERT_EQ(view.lines.size(), 2u); // the placeholder row is no row
    EXPECT_EQ(view.lines[0].place, "1.");
    // "1-001" is a code in the country list, so it gets the English name and the flag picture
    // "Flag" plus the code. The second row's short name only has its underscore turned back into a
    // space and gets no flag.
    EXPECT_EQ(view.lines[0].country, "Russia");
    EXPECT_EQ(view.lines[0].flag, "Flag1-001");
    EXPECT_EQ(view.lines[0].sexIcon, "FaceWoman16");
    EXPECT_FALSE(view.lines[0].marked);
    EXPECT_EQ(view.lines[1].country, "Bosnia Herz.");
    EXPECT_TRUE(view.lines[1].flag.isEmpty());
    EXPECT_EQ(view.lines[1].sexIcon, "FaceMan16");
    EXPECT_EQ(view.lines[1].value, "30.05");
    EXPECT_TRUE(view.lines[1].marked);
}

TEST(WorldTopTenPlan, TheOwnRowFollowsTheTenWhenItLiesBeyondThem)
{
    std::vector<WorldRow> rows;
    // Eleven rows for places 1 to 11, then a lone row at place 14.
    for (int place = 1; place <= 11; ++place) rows.push_back(Row(place, "1-001", "bob", "M", "100"));
    rows.push_back(Row(14, "1-030", "ann", "F", "20"));
    struct Case {
        int marked;
        std::size_t lines;
        bool lastMarked;
    };
    // Marking 14 gives the ten rows plus the own row, eleven in all, with the last one marked.
    // Marking 0 gives ten unmarked rows. Marking 3 gives ten rows with the third one marked, so
    // the last is not.
    for (const Case& c : {Case{14, 11, true}, Case{0, 10, false}, Case{3, 10, false}}) {
        const WorldTopTenView view = PlanWorldTopTen(WorldTable::WindowsCycle, rows, c.marked, 0);
        ASSERT_EQ(view.lines.size(), c.lines) << c.marked;
        EXPECT_EQ(view.lines.back().marked, c.lastMarked) << c.marked;
    }
    EXPECT_EQ(PlanWorldTopTen(WorldTable::WindowsCycle, rows, 14, 0).lines.back().place, "14.");
}

TEST(WorldTopTenPlan, FailedReadSaysNoConnect)
{
    struct Case {
        int language;
        const char* notice;
    };
    // A failed read shows the No Connect word in the given language and no lines: language 0 gives
    // English and language 1 gives Russian.
    for (const Case& c : {Case{0, "No Connect"}, Case{1, "Нет связи"}}) {
        const WorldTopTenView view = PlanWorldTopTen(WorldTable::WindowsCycle, std::nullopt, 0, c.language);
        EXPECT_EQ(view.notice, QString::fromUtf8(c.notice));
        EXPECT_TRUE(view.lines.empty());
    }
    EXPECT_EQ(WorldTableCaption(WorldTable::OnlineTournament), "WINDOWS. ONLINE TOURNAMENT");
    EXPECT_EQ(WorldTableCaption(WorldTable::AccountRating), "ACCOUNT. RATING. ALL GAMES");
}

TEST(PersonalData, FieldRules)
{
    struct Case {
        const char* text;
        bool nick;
        bool city;
    };
    // From these cases: a nick has 2 to 12 characters and no Cyrillic, while a city may have 13
    // characters and Cyrillic but not 16. Neither may contain a space.
    const Case cases[] = {
        {"Incognito", true, true}, {"a", false, false}, {"abcdefghijkl", true, true}, {"abcdefghijklm", false, true},
        {"abcdefghijklmnop", false, false}, {"Москва", false, true}, {"two words", false, false},
        {"ann.b_(1)!", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidPersonalNick(c.text), c.nick) << c.text;
        EXPECT_EQ(ValidPersonalCity(c.text), c.city) << c.text;
    }
    // The default nick "Incognito" does not count as a nick of his own.
    EXPECT_FALSE(NickOfHisOwn("Incognito"));
    EXPECT_TRUE(NickOfHisOwn("ann"));
    // The window's "W" is sent to the service as "F", and "M" stays as it is.
    EXPECT_EQ(ServiceSex("W"), "F");
    EXPECT_EQ(ServiceSex("M"), "M");
}

TEST(PersonalData, DefaultsForEmptySettings)
{
    // A default-constructed Settings yields the defaults shown in the expectations below.
    storage::Settings settings;
    const PersonalData data = PersonalDataOf(settings);
    EXPECT_EQ(data.nick, "Incognito");
    EXPECT_EQ(data.country, "1-001");
    EXPECT_EQ(data.city, "Moscow");
    EXPECT_EQ(data.sex, "M");
}

TEST(ClubWindows, PersonalDataWindowRefusesAnInvalidNick)
{
    PersonalData data;
    data.country = "2-003";
    data.sex = "W";
    TFormServerInfo window(data, DialogLook{});
    EXPECT_TRUE(window.Valid());
    EXPECT_EQ(window.Data().country, "2-003");
    EXPECT_EQ(window.Data().sex, "W");
    // Text set through the Nick and City accessors is checked at once by Valid. A one-letter
    // Cyrillic city fails the same way a short Latin one would.
    window.Nick()->setText(QStringLiteral("a b"));
    EXPECT_FALSE(window.Valid());
    window.Nick()->setText(QStringLiteral("ann"));
    window.City()->setText(QStringLiteral("Х"));
    EXPECT_FALSE(window.Valid());
}

TEST(CountryBox, ListsNameTheCountriesInTheLanguageAndCarryTheirCodes)
{
    QComboBox continents;
    FillContinents(continents, words::Language::English);
    // There are six continents, Europe first and Africa last.
    ASSERT_EQ(continents.count(), 6);
    EXPECT_EQ(continents.itemText(0), WordText(words::W::Europe, words::Language::English));
    EXPECT_EQ(continents.itemText(5), WordText(words::W::Africa, words::Language::English));

    QComboBox countries;
    FillCountries(countries, storage::Continent::Europe, words::Language::Russian, false);
    EXPECT_EQ(countries.itemText(1), QStringLiteral("Россия"));
    EXPECT_EQ(countries.itemData(1).toString(), QStringLiteral("1-001"));
    // Without flags, the entries carry no icon.
    EXPECT_TRUE(countries.itemIcon(1).isNull());
    // The flags are built-in pictures this test does not link; the account window's test sees them.
    FillCountries(countries, storage::Continent::Europe, words::Language::German, true);
    // The German list shows this entry under the English name, while CountryText gives the Russian
    // name for the same code.
    EXPECT_EQ(countries.itemText(1), QStringLiteral("Russia"));
    EXPECT_EQ(CountryText("1-001", words::Language::Russian), QStringLiteral("Россия"));
}

TEST(ClubWindows, PersonalDataWindowStartsAnotherContinentFromItsFirstEntry)
{
    TFormServerInfo window(PersonalData {}, DialogLook {});
    EXPECT_EQ(window.Data().country, "1-001");
    // Changing the continent selects that continent's first entry, so the code becomes "2-000".
    // Going back does not restore "1-001" but gives "1-000".
    window.Continent()->setCurrentIndex(1);
    EXPECT_EQ(window.Data().country, "2-000");
    window.Continent()->setCurrentIndex(0);
    EXPECT_EQ(window.Data().country, "1-000");
}

TEST(ClubWindows, LikeAsksForANickOfHisOwnFirst)
{
    WorldStatistics stat;
    stat.likes = 4;
    std::vector<std::string> asked;
    std::string liked;
    const std::vector<std::string> answers = {"x", "ann"};
    StatActions actions;
    actions.read = [&] { return std::optional<WorldStatistics>(stat); };
    // The answers are handed out in call order. The first answer, "x", is refused, so the window
    // asks again, seeding the question with that answer.
    actions.askNick = [&](const std::string& nick) {
        asked.push_back(nick);
        return std::optional<std::string>(answers[asked.size() - 1]);
    };
    actions.like = [&](const std::string& nick) {
        liked = nick;
        return true;
    };
    TFStat window(DialogLook{}, actions, "Incognito", false);
    ASSERT_TRUE(window.LikeButton()->isEnabled());
    EXPECT_TRUE(window.Like());
    // The first question is seeded with the nick "Incognito", which was passed to the window.
    EXPECT_EQ(asked, (std::vector<std::string>{"Incognito", "x"}));
    EXPECT_EQ(liked, "ann");
    EXPECT_FALSE(window.LikeButton()->isEnabled());
    // After the like is sent, the count of 4 shows as 5, the fourth value shows the liked nick,
    // and the button turns off.
    EXPECT_EQ(window.Values()[2]->text(), "5");
    EXPECT_EQ(window.Values()[3]->text(), "ann");
    // Once sent, never again.
    EXPECT_FALSE(window.Like());
}

// An empty read result shows No Connect in the first value and leaves the Like button off.
TEST(ClubWindows, StatisticsWithoutTheServiceSayNoConnect)
{
    StatActions actions;
    actions.read = [] { return std::optional<WorldStatistics>(); };
    actions.like = [](const std::string&) { return true; };
    TFStat window(DialogLook{}, actions, "ann", false);
    EXPECT_EQ(window.Values()[0]->text(), "No Connect");
    EXPECT_FALSE(window.LikeButton()->isEnabled());
}

TEST(ClubWindows, SendMarksThePlaceOrSaysItFailed)
{
    std::optional<int> answer;
    int sentScore = 0;
    ServerWriteActions actions;
    actions.write = [&](int score, const PersonalData&) {
        sentScore = score;
        return answer;
    };
    actions.read = [](WorldTable) {
        return std::optional<std::vector<WorldRow>>({Row(1, "1-001", "bob", "M", "700"), Row(2, "1-001", "ann", "F", "412")});
    };
    TFormServerWrite window(412, PersonalData{}, DialogLook{}, actions);
    // The first write returns no place, so the notice reports the failure and the button stays on
    // for another try.
    EXPECT_FALSE(window.Send());
    EXPECT_EQ(window.Notice()->text(), "Unable to write the result of the game!");
    EXPECT_TRUE(window.SendButton()->isEnabled());
    // Once the write returns place 2, the table is read and the row at place 2 is marked.
    answer = 2;
    EXPECT_TRUE(window.Send());
    EXPECT_EQ(sentScore, 412);
    EXPECT_EQ(window.Place(), 2);
    EXPECT_FALSE(window.SendButton()->isEnabled());
    ASSERT_EQ(window.Rows()->view().lines.size(), 2u);
    EXPECT_TRUE(window.Rows()->view().lines[1].marked);
}

} // namespace
} // namespace corvane::windows
