/*
 * Fills the top ten plan with the heading, the column heads and ten rows, each with a place label,
 * colour and height. When a player list is given, each place also gets its name, converted from
 * the list's code page 1251 bytes, and its score.
 */
#include "TopTenPlan.h"

#include "WordText.h"
#include "storage/Cp1251.h"

namespace corvane::windows {

using words::W;

namespace {

const QColor kMedalRed(255, 0, 0);
const QColor kNavy(0, 0, 128);
constexpr int kFirstRowY = 150;
constexpr int kRowStep = 33;
constexpr int kRedPlaces = 3;

QString FromList(const std::string& cp1251)
{
    return QString::fromStdString(storage::Utf8FromCp1251(cp1251));
}

} // namespace

TopTenPlan PlanTopTen(const std::optional<storage::PlayerList>& list, TopTenTable table, int language)
{
    TopTenPlan plan;
    plan.heading = ToQString(words::Text(
        table == TopTenTable::NetGames ? words::FixedHeading::NetGames : words::FixedHeading::LocalGamesWithPc));
    plan.nameHead = WordText(W::TopTen, language);
    plan.scoreHead = WordText(W::Score, language);
    for (int place = 1; place <= storage::kTopTenPlaces; ++place) {
        TopTenRow& row = plan.rows[place - 1];
        row.place = QString::number(place) + QLatin1Char('.');
        row.colour = place <= kRedPlaces ? kMedalRed : kNavy;
        // Rows step 33 pixels down from 150: place 1 stands at 150 and place 10 at 150 + 9 * 33 =
        // 447.
        row.y = kFirstRowY + kRowStep * (place - 1);
        // Without a list every row keeps only its place, colour and height.
        if (!list) continue;
        const storage::TopTenEntry entry = list->TopTen(place);
        // A place nobody has reached yet is kept in the file as hashes and the lowest score: left blank.
        if (entry.name.find_first_not_of('#') == std::string::npos) continue;
        row.name = FromList(entry.name).trimmed();
        row.score = QString::number(entry.score);
    }
    return plan;
}

} // namespace corvane::windows
