/*
 * Builds the tournament operations' form fields, each request tied to the table set kTourGid, and
 * reads each answer through the TourReading parsers. Reads succeed only on Done, and the tables
 * read also needs a reply containing '$'. ChangeTourPlace hands the raw outcome back, and
 * ReadTourPlaceOf returns kNoTourPlace when no value came. TourOrder picks both the one-letter
 * field suffix and the value field sent.
 */
#include "TourOperations.h"

#include "online/rules/TourReading.h"

namespace corvane::online {

namespace {

using std::to_string;

// Built once as decimal text, so 81 becomes "81", and shared by every request below.
const std::string kGid = to_string(kTourGid);

// Score, and any value outside the three enumerators, falls through to 's'.
char Suffix(TourOrder order)
{
    switch (order) {
    case TourOrder::Rating:
        return 'r';
    case TourOrder::Games:
        return 'k';
    case TourOrder::Score:
        break;
    }
    return 's';
}

} // namespace

bool ReadTourTables(ServiceClient& client, std::array<TQelTable_3, 10>& tables)
{
    const ServiceAnswer answer = client.Perform(Operation::TourTables, {{"readtable310", kGid}, {"gid", kGid}});
    // A Done reply without a '$' is taken as failure, and tables keep their earlier contents.
    if (answer.outcome != Outcome::Done || answer.reply.find('$') == std::string::npos) return false;
    tables = ReadTourTables(answer.reply);
    return true;
}

bool ReadTourServer(ServiceClient& client, TourServer& server)
{
    const ServiceAnswer answer = client.Perform(Operation::TourServer, {{"gid", kGid}});
    return answer.outcome == Outcome::Done && ReadTourServer(answer.reply, server);
}

bool ReadTourPlace(ServiceClient& client, int table, int place, TQelClient& player)
{
    // The place is part of the field name, so place 2 sends "readclient2=0"; "num" carries the
    // table.
    const ServiceAnswer answer = client.Perform(
        Operation::TourClient, {{"readclient" + to_string(place), "0"}, {"gid", kGid}, {"num", to_string(table)}});
    return answer.outcome == Outcome::Done && ReadTourClient(answer.reply, player);
}

Outcome ChangeTourPlace(ServiceClient& client, int table, int place, PlaceChange change, const TQelClient& record,
                        const std::string& pw)
{
    const std::string p = to_string(place);
    // Every record field gets the place digit, so for place 3 the nick goes as "nick3"; "can"
    // carries the PlaceChange number (Clear 0, Take 1, Leave 2).
    FormFields fields = {{"client3on" + p, "0"},
                         {"gid", kGid},
                         {"num", to_string(table)},
                         {"can", to_string(static_cast<int>(change))},
                         {"nick" + p, record.Nick},
                         {"score" + p, to_string(record.Score)},
                         {"kon" + p, to_string(record.Kon)},
                         {"rating" + p, to_string(record.Rating)},
                         {"country" + p, record.Country},
                         {"city" + p, record.City},
                         {"sex" + p, record.Sex},
                         {"ip" + p, record.IP}};
    if (!pw.empty()) fields.emplace_back("pw", pw);
    return client.Perform(Operation::TourPlace, fields).outcome;
}

bool ReadTourRating(ServiceClient& client, const std::string& nick, TQelClient& player)
{
    const ServiceAnswer answer = client.Perform(Operation::TourRating, {{"readrating", "0"}, {"nick", nick}});
    return answer.outcome == Outcome::Done && ReadTourClient(answer.reply, player);
}

bool ReadTourTop(ServiceClient& client, TourOrder order, std::vector<TourTopRow>& rows)
{
    const ServiceAnswer answer =
        client.Perform(Operation::TourTop, {{std::string("top10") + Suffix(order), "0"}, {"nick", "z"}});
    if (answer.outcome != Outcome::Done) return false;
    rows = ReadTourTop(answer.reply);
    return true;
}

long long ReadTourPlaceOf(ServiceClient& client, TourOrder order, long long value)
{
    // Indexed by the TourOrder value, so this order must match the enum: Score 0, Rating 1, Games
    // 2. For Rating and a value of 15 the fields are "placer=0" and "rating1=15".
    static constexpr const char* kValueField[] = {"score1", "rating1", "kon1"};
    const ServiceAnswer answer = client.Perform(
        Operation::TourScore,
        {{std::string("place") + Suffix(order), "0"}, {kValueField[static_cast<int>(order)], to_string(value)}});
    return answer.outcome == Outcome::Done && answer.value ? *answer.value : kNoTourPlace;
}

} // namespace corvane::online
