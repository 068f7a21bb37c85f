/*
 * Turns the tournament's records into the texts the window shows, in the chosen language. It also
 * decides what a click on a place does: whether the place is taken or left, which place operations
 * run and in what order, and what record frees a place. Each function reads only its arguments,
 * and a free place is always recognised through online::IsFreePlace.
 */
#include "TourPlan.h"

#include "WordText.h"
#include "WorldTopTenPlan.h"

namespace corvane::windows {

using words::W;

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

PlaceFace FaceOf(const online::TQelClient& place, const std::string& ownNick, int language)
{
    // A free place shows the word-list texts "Free" and "Take the place of", with free set and own
    // cleared.
    if (online::IsFreePlace(place)) return {WordText(W::Free, language), WordText(W::TakeThePlaceOf, language), true, false};
    PlaceFace face;
    face.free = false;
    face.own = place.Nick == ownNick;
    face.caption = Text(place.Nick);
    face.hint = Text(place.City) + QStringLiteral(", ") + CountryText(place.Country, language) + QStringLiteral("\n")
        + TourNumbersText(place, language);
    return face;
}

QString TourNumbersText(const online::TQelClient& player, int language)
{
    return WordText(W::ScoreTournament, language) + QStringLiteral(" ") + QString::number(player.Score)
        + QStringLiteral("  ") + WordText(W::RatingTournament, language) + QStringLiteral(" ")
        + QString::number(player.Rating) + QStringLiteral("  ") + WordText(W::GamesTournament, language)
        + QStringLiteral(" ") + QString::number(player.Kon);
}

PlaceClick ClickOn(const online::TQelClient& place, int placeNumber, const std::string& ownNick)
{
    if (online::IsFreePlace(place)) return PlaceClick::Take;
    // Only places 1 and 2 can be left by a click, so the own place 3 gives Nothing.
    if (place.Nick == ownNick && placeNumber < 3) return PlaceClick::Leave;
    return PlaceClick::Nothing;
}

bool SameAddressBefore(const std::array<online::TQelClient, 3>& places, int placeNumber, const std::string& ownIp,
    const std::string& serverAddress)
{
    // With a loopback server, copies of the game on one machine share an address, so the check is
    // skipped.
    if (serverAddress == "127.0.0.1") return false;
    // Looks only at places before placeNumber and never past 3: for place 3 it checks places 1 and
    // 2, and for place 1 none.
    for (int p = 1; p < placeNumber && p <= 3; ++p) {
        const online::TQelClient& c = places[static_cast<std::size_t>(p - 1)];
        if (!online::IsFreePlace(c) && c.IP == ownIp) return true;
    }
    return false;
}

std::vector<PlaceStep> LeaveSteps(int placeNumber)
{
    switch (placeNumber) {
    case 1:
        // The order matters: place 1 is left (can 2) first, then place 2 is cleared (can 0).
        return {{1, 2}, {2, 0}};
    case 2:
        return {{2, 2}};
    default:
        return {};
    }
}

std::vector<PlaceStep> CleanUpSteps(int placeNumber)
{
    std::vector<PlaceStep> steps;
    // Runs from placeNumber up to 3. Place 2 gives {2,0} and {3,0}, and a number outside 1-3 gives
    // no steps.
    for (int p = placeNumber; p >= 1 && p <= 3; ++p) steps.push_back({p, 0});
    return steps;
}

online::TQelClient FreeingRecord(const online::TQelClient& own, bool cleanUp)
{
    online::TQelClient record;
    record.Nick = own.Nick;
    record.Country = own.Country;
    record.City = own.City;
    // The address is always "X". The sex is "X" for a leave and "M" for a clean-up, and every
    // other field keeps the record's defaults.
    record.IP = "X";
    record.Sex = cleanUp ? "M" : "X";
    return record;
}

PlayerCard CardOf(const online::TQelClient& own, long long placeByScore, int language)
{
    return {Text(own.Nick), QString::number(own.Score),
        placeByScore < 0 ? WordText(W::NoConnect, language) : QString::number(placeByScore),
        QString::number(own.Rating), QString::number(own.Kon), Text(own.City)};
}

ServerState StateOf(const online::TourServer& server, int language)
{
    if (server.on) return {QStringLiteral("GTourOn"), WordText(W::ServerOn, language), Text(server.name)};
    return {QStringLiteral("GTourOff"), WordText(W::ServerOff, language), Text(server.name)};
}

std::array<TourTopLine, 10> PlanTourTop(const std::optional<std::vector<online::TourTopRow>>& rows, int language)
{
    std::array<TourTopLine, 10> lines;
    for (int i = 0; i < 10; ++i) {
        TourTopLine& line = lines[static_cast<std::size_t>(i)];
        // Every line gets its label and picture, even without data. The picture number is padded
        // to two digits, so 1 gives GPlace01 and 10 gives GPlace10.
        line.place = QStringLiteral("№ %1").arg(i + 1);
        line.picture = QStringLiteral("GPlace%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    // After a failed read, every line's text is empty except the first, which says No Connect.
    if (!rows) {
        lines[0].text = WordText(W::NoConnect, language);
        return lines;
    }
    // With fewer than ten rows, the later lines keep only label and picture. Rows beyond ten are
    // ignored.
    for (std::size_t i = 0; i < rows->size() && i < lines.size(); ++i) {
        const online::TQelClient& p = (*rows)[i].player;
        lines[i].text = Text(p.Nick) + QStringLiteral("  ") + Text(p.City) + QStringLiteral(", ")
            + CountryText(p.Country, language);
        lines[i].numbers = TourNumbersText(p, language);
    }
    return lines;
}

} // namespace corvane::windows
