/*
 * Turns each service operation into a form-field list for ServiceClient::Perform and reads the
 * ServiceAnswer back in one of three ways. Record reads succeed only when the outcome is Done and
 * the matching Read…Reply parser accepts the reply. List reads assign their output vector only
 * after Done. Value operations go through ValueOf, which folds every non-Done outcome and a
 * missing value into kNoValue. RegisterAccount is the one function here that hands the raw Outcome
 * back, so its caller can tell a taken nick from a refusal.
 */
#include "ServiceOperations.h"

#include "online/rules/Numbers.h"
#include "online/rules/RecordReading.h"

namespace corvane::online {

namespace {

using std::to_string;

// Both conditions must hold: Done with value 120 gives 120, while Done with no value, or any other
// outcome with a value, gives -1.
long long ValueOf(const ServiceAnswer& answer)
{
    return answer.outcome == Outcome::Done && answer.value ? *answer.value : kNoValue;
}

// Only Done counts as success here; Taken and Refused are treated like Failed by every caller of
// this helper.
bool Went(const ServiceAnswer& answer) { return answer.outcome == Outcome::Done; }

// Needs more than three bytes, with the first three equal to the fixed signature; a body of
// exactly three matching bytes is rejected.
bool LooksLikeJpeg(const std::string& bytes)
{
    return bytes.size() > 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
}

} // namespace

// R04, R05 and R06 are integers sent as decimal text; every other field goes as the record holds
// it, and Perform puts the fields in catalogue order.
Outcome RegisterAccount(ServiceClient& client, const TQelUser& user)
{
    return client
        .Perform(Operation::Register,
                 {{"nick", user.Nick}, {"pw", user.Pw}, {"city", user.City}, {"country1", user.Country1},
                  {"country2", user.Country2}, {"sex", user.Sex}, {"email", user.EMail}, {"dater", user.DateR},
                  {"R01", user.R01}, {"R02", user.R02}, {"R03", user.R03}, {"R04", to_string(user.R04)},
                  {"R05", to_string(user.R05)}, {"R06", to_string(user.R06)}})
        .outcome;
}

bool LoginAccount(ServiceClient& client, const std::string& nick, const std::string& pw, TQelUser& user)
{
    // Went short-circuits the parse, so a post that is not Done leaves user exactly as passed in.
    const ServiceAnswer answer = client.Perform(Operation::Login, {{"nick", nick}, {"pw", pw}});
    return Went(answer) && ReadLoginReply(answer.reply, user);
}

long long ReadPoints(ServiceClient& client, const std::string& nick)
{
    return ValueOf(client.Perform(Operation::PointsRead, {{"nick", nick}}));
}

long long RefreshBalance(ServiceClient& client, TQelUser& user)
{
    // A failed read leaves user.R04 untouched: a read of 250 stores and returns 250, while a
    // failure returns -1 and keeps the old balance.
    const long long balance = ReadPoints(client, user.Nick);
    if (balance != kNoValue) user.R04 = static_cast<int>(balance);
    return balance;
}

long long SpendPoints(ServiceClient& client, const std::string& nick, const std::string& pw, int amount)
{
    // The amount goes negated in R04, so spending 30 posts R04=-30; the reply's value is taken as
    // the balance after it.
    return ValueOf(client.Perform(Operation::PointsSave, {{"nick", nick}, {"pw", pw}, {"R04", to_string(-amount)}}));
}

long long TransferPoints(ServiceClient& client, const std::string& nick, const std::string& pw, const std::string& to,
                         int amount)
{
    // Unlike SpendPoints the amount goes as given, and the receiving nick travels in "to".
    return ValueOf(client.Perform(Operation::PointsTransfer,
                                  {{"nick", nick}, {"pw", pw}, {"to", to}, {"R04", to_string(amount)}}));
}

bool ReadProfile(ServiceClient& client, const std::string& nick, TInfo14& info)
{
    const ServiceAnswer answer = client.Perform(Operation::ProfileRead, {{"nick", nick}});
    return Went(answer) && ReadProfileReply(answer.reply, info);
}

bool SaveProfile(ServiceClient& client, const std::string& nick, const std::string& pw, const TInfo14& info)
{
    return Went(client.Perform(Operation::ProfileSave,
                               {{"nick", nick},           {"pw", pw},
                                {"namei", info.Name1},    {"name2", info.Name2},
                                {"about", info.About},    {"telephone", info.Telephone},
                                {"emailo", info.EMailO},  {"website", info.WebSite},
                                {"skype", info.Skype},    {"ok", info.OK},
                                {"vk", info.VK},          {"telegram", info.Telegram},
                                {"facebook", info.FaceBook}, {"twitter", info.Twitter},
                                {"instagramm", info.Instagramm}, {"youtube", info.YouTube}}));
}

long long ReadCounter(ServiceClient& client)
{
    return ValueOf(client.Perform(Operation::Counter, {}));
}

std::optional<std::string> ReadAccountPicture(ServiceClient& client, const std::string& nick)
{
    // The address is the pictures prefix followed by the nick and ".jpg"; a failed GET and a body
    // without the signature both become nullopt.
    std::optional<std::string> bytes = client.Get(client.Addresses().pictures + nick + ".jpg");
    if (!bytes || !LooksLikeJpeg(*bytes)) return std::nullopt;
    return bytes;
}

bool ReadGameRecord(ServiceClient& client, const std::string& nick, const std::string& pw,
                    const std::string& gameField, TQelGame& game)
{
    // gameField is the one field whose name the caller chooses; its value is always "0".
    const ServiceAnswer answer =
        client.Perform(Operation::GameRead, {{"nick", nick}, {"pw", pw}, {gameField, "0"}});
    return Went(answer) && ReadGameReply(answer.reply, game);
}

bool SaveGameResult(ServiceClient& client, const std::string& nick, const std::string& pw, const TQelGame& game)
{
    // Rating is the one real number and goes through RealText; Kon, Best, Sessions, KonL, Score
    // and R1 go as decimal text, and R2 as its string.
    return Went(client.Perform(Operation::GameSave,
                               {{"nick", nick}, {"pw", pw}, {"kon", to_string(game.Kon)}, {"best", to_string(game.Best)},
                                {"rating", RealText(game.Rating)}, {"ses", to_string(game.Sessions)},
                                {"konl", to_string(game.KonL)}, {"score", to_string(game.Score)},
                                {"R1", to_string(game.R1)}, {"R2", game.R2}}));
}

long long SaveRating(ServiceClient& client, const FormFields& prefix, double rating)
{
    // The prefix is copied so the caller's fields stay unchanged; "rating" is appended after all
    // of them.
    FormFields fields = prefix;
    fields.emplace_back("rating", RealText(rating));
    return ValueOf(client.Perform(Operation::RatingSave, fields));
}

bool ReadRatingTop(ServiceClient& client, const FormFields& prefix, std::vector<TQelTop10>& rows)
{
    FormFields fields = prefix;
    fields.emplace_back("kon", "0");
    const ServiceAnswer answer = client.Perform(Operation::RatingTop, fields);
    if (!Went(answer)) return false;
    // rows is replaced only after Done; whatever ReadTopTenRows makes of the reply, an empty list
    // included, counts as success.
    rows = ReadTopTenRows(answer.reply);
    return true;
}

bool ReadWorldTop(ServiceClient& client, int gid, std::vector<TQelRecord>& rows)
{
    const ServiceAnswer answer = client.Perform(Operation::WorldRead, {{"gid", to_string(gid)}});
    if (!Went(answer)) return false;
    rows = ReadWorldRows(answer.reply);
    return true;
}

long long ReadWorldPlace(ServiceClient& client, int gid)
{
    // This operation names its table field "rgid", not "gid" as the other world operations do.
    return ValueOf(client.Perform(Operation::WorldPlace, {{"rgid", to_string(gid)}}));
}

bool CheckWorldTop(ServiceClient& client, int gid, const std::string& nick, const std::string& city,
                   std::vector<TQelRecord>& rows)
{
    const ServiceAnswer answer =
        client.Perform(Operation::WorldCheck, {{"gid", to_string(gid)}, {"nick", nick}, {"city", city}});
    if (!Went(answer)) return false;
    rows = ReadWorldRows(answer.reply);
    return true;
}

long long WriteWorldTop(ServiceClient& client, int gid, const std::string& pw, const TQelRecord& row)
{
    FormFields fields = {{"gid", to_string(gid)}, {"nick", row.Nick},   {"city", row.City},
                         {"country", row.Country}, {"score", to_string(row.Score)}, {"R7", row.R07},
                         {"R8", row.R08},          {"R9", row.R09},     {"R10", row.R10}};
    // An empty pw sends no "pw" field at all, as the chat room's writes do.
    if (!pw.empty()) fields.emplace_back("pw", pw);
    return ValueOf(client.Perform(Operation::WorldWrite, fields));
}

bool ReadStatistics(ServiceClient& client, int gid, TQelStat& stat)
{
    const ServiceAnswer answer = client.Perform(Operation::StatRead, {{"gid", to_string(gid)}});
    if (!Went(answer) || !ReadStatReply(answer.reply, stat)) return false;
    // GID is not read from the reply: it is set from the argument, and only after the parse
    // succeeded.
    stat.GID = gid;
    return true;
}

bool CountStatistics(ServiceClient& client, int gid, int stat1, int stat2)
{
    return Went(client.Perform(Operation::StatCounts,
                               {{"gid", to_string(gid)}, {"stat1", to_string(stat1)}, {"stat2", to_string(stat2)}}));
}

bool CountWords(ServiceClient& client, int gid, int stat3, const std::string& stat4)
{
    return Went(
        client.Perform(Operation::StatWords, {{"gid", to_string(gid)}, {"stat3", to_string(stat3)}, {"stat4", stat4}}));
}

bool CountDeals(ServiceClient& client, int gid, const std::array<int, 12>& deals)
{
    FormFields fields = {{"gid", to_string(gid)}};
    // Fields are numbered from one: deals[0] goes as R1 and deals[11] as R12.
    for (std::size_t i = 0; i < deals.size(); ++i) fields.emplace_back("R" + to_string(i + 1), to_string(deals[i]));
    return Went(client.Perform(Operation::StatDeals, fields));
}

} // namespace corvane::online
