/*
 * Builds the world statistics grid as ten caption and value lines in a fixed order: starts, unique
 * starts, likes, last like, then six game counts. It also applies a like to a statistics record.
 */
#include "StatisticsPlan.h"

#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

// The counts the game keeps, R1 … R6 of its deals upload; the other six stay 0.
constexpr std::array<W, 6> kCountWords{W::GamesPlayedWithPc, W::CyclesPlayedWithPc, W::PeopleWinsVsPc,
    W::PeopleLossesVsPc, W::GamesPlayedNet, W::GamesPlayedOnline};

} // namespace

std::vector<StatisticsLine> PlanStatistics(const WorldStatistics* read, int language)
{
    const QString none = WordText(W::NoConnect, language);
    // With no record read, every number shows the "No Connect" word; the zero passed in then is
    // never printed.
    const auto number = [&](std::int64_t n) { return read ? QString::number(n) : none; };
    std::vector<StatisticsLine> lines;
    lines.push_back({WordText(W::NumberOfStarts, language), number(read ? read->starts : 0)});
    lines.push_back({WordText(W::NumberOfUniqueStarts, language), number(read ? read->uniqueStarts : 0)});
    lines.push_back({WordText(W::Likes, language), number(read ? read->likes : 0)});
    QString last = none;
    // "#" means no like has been recorded yet and shows as an empty cell.
    if (read) last = read->lastLike == "#" ? QString() : QString::fromStdString(read->lastLike);
    lines.push_back({WordText(W::LastLike, language), last});
    for (std::size_t i = 0; i < kCountWords.size(); ++i)
        lines.push_back({WordText(kCountWords[i], language), number(read ? read->counts[i] : 0)});
    return lines;
}

WorldStatistics Liked(WorldStatistics stat, const std::string& nick)
{
    ++stat.likes;
    stat.lastLike = nick;
    return stat;
}

} // namespace corvane::windows
