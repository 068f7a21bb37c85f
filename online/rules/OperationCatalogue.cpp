/*
 * Holds one static table that describes each service operation: its probe name, the endpoint it
 * posts to, its form kind, the order of its fields, the shape of its reply and its read time-out.
 * InfoOf looks an entry up by enum and OperationNamed looks one up by name. OrderedFields uses an
 * entry's field list to arrange the fields a caller supplies, inserting the fixed "name=value"
 * markers itself.
 */
#include "OperationCatalogue.h"

#include <algorithm>

namespace corvane::online {

const std::vector<OperationInfo>& Catalogue()
{
    using enum Operation;
    using enum Endpoint;
    using enum ReplyShape;
    // This function-local static is built once, on the first call, and C++ makes that
    // initialisation thread-safe. The references handed out stay valid for the rest of the run.
    // Entries with an empty field list, such as RatingSave or TourPlace, send only the caller's
    // fields, in the caller's order, through the second loop of OrderedFields.
    static const std::vector<OperationInfo> catalogue = {
        {Register, "register", Account, FormKind::Raw,
         {"nick", "pw", "city", "country1", "country2", "sex", "email", "dater", "R01", "R02", "R03", "R04", "R05",
          "R06"},
         StatusWords, ReadTimeout::Client},
        {Login, "login", Account, FormKind::Encoded, {"nick", "pw", "label0=0"}, LoginRecord, ReadTimeout::Client},
        {PointsRead, "points-read", Account, FormKind::Encoded, {"nick", "labelqelread=0"}, FirstValue,
         ReadTimeout::Client},
        {PointsSave, "points-save", Account, FormKind::Raw, {"nick", "pw", "labelqelsave=0", "R04"}, FirstValue,
         ReadTimeout::Client},
        {PointsTransfer, "points-transfer", Account, FormKind::Raw, {"nick", "pw", "labelqeltransfer=0", "to", "R04"},
         FirstValue, ReadTimeout::Client},
        {ProfileRead, "profile-read", Account, FormKind::Encoded, {"nick", "labelinforead=0"}, TildeRecord,
         ReadTimeout::Client},
        {ProfileSave, "profile-save", Account, FormKind::Raw,
         {"nick", "pw", "labelinfosave=0", "namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok",
          "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"},
         Ignored, ReadTimeout::Client},
        {Counter, "counter", Account, FormKind::Raw, {"label1=0"}, LastValue, ReadTimeout::Client},
        {GameRead, "game-read", Results, FormKind::Encoded, {"nick", "pw", "best=0"}, DollarRecord, ReadTimeout::Client},
        {GameSave, "game-save", Results, FormKind::Raw,
         {"nick", "pw", "kon", "best", "rating", "ses", "konl", "score", "R1", "R2"}, Ignored, ReadTimeout::Client},
        {RatingSave, "rating-save", Results, FormKind::Raw, {}, LastValue, ReadTimeout::Client},
        {RatingTop, "rating-top", Results, FormKind::Encoded, {}, StarRecords, ReadTimeout::Client},
        {WorldRead, "world-read", Results, FormKind::Encoded, {"gid"}, StarRecords, ReadTimeout::Short},
        {WorldPlace, "world-place", Results, FormKind::Encoded, {"rgid"}, FirstValue, ReadTimeout::Client},
        {WorldCheck, "world-check", Results, FormKind::Raw, {"gid", "nick", "city"}, StarRecords, ReadTimeout::Short},
        {WorldWrite, "world-write", Results, FormKind::Raw,
         {"gid", "nick", "pw", "city", "country", "score", "R7", "R8", "R9", "R10"}, FirstValue, ReadTimeout::Client},
        {StatRead, "stat-read", Stat, FormKind::Encoded, {"gid"}, StarRecord, ReadTimeout::Short},
        {StatCounts, "stat-counts", Results, FormKind::Raw, {"gid", "stat1", "stat2"}, Ignored, ReadTimeout::Client},
        {StatWords, "stat-words", Results, FormKind::Raw, {"gid", "stat3", "stat4"}, Ignored, ReadTimeout::Client},
        {StatDeals, "stat-deals", Results, FormKind::Raw,
         {"gid", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"}, Ignored,
         ReadTimeout::Client},
        // The tournament's markers carry a place, a suffix or the table set, so the caller gives them.
        {TourTables, "tour-tables", Tour, FormKind::Encoded, {"readtable310", "gid"}, StarRecords, ReadTimeout::Short},
        {TourPlace, "tour-place", Tour, FormKind::Raw, {}, StatusWords, ReadTimeout::Client},
        {TourClient, "tour-client", Tour, FormKind::Encoded, {}, StarRecord, ReadTimeout::Client},
        {TourServer, "tour-server", Tour, FormKind::Encoded, {"serverinforead=0", "gid"}, StarRecord,
         ReadTimeout::Client},
        {TourRating, "tour-rating", Tour, FormKind::Raw, {}, StarRecord, ReadTimeout::Client},
        {TourTop, "tour-top", Tour, FormKind::Encoded, {}, StarRecords, ReadTimeout::Client},
        {TourScore, "tour-score", Tour, FormKind::Raw, {}, FirstValue, ReadTimeout::Client},
    };
    return catalogue;
}

const OperationInfo& InfoOf(Operation operation)
{
    const auto& catalogue = Catalogue();
    // Every Operation passed here must have an entry in the table, because the position find_if
    // returns is dereferenced as it is.
    return *std::find_if(catalogue.begin(), catalogue.end(),
                         [operation](const OperationInfo& info) { return info.operation == operation; });
}

// This is a linear search that returns the first entry whose name matches. An unknown name yields
// nullopt.
std::optional<Operation> OperationNamed(std::string_view name)
{
    for (const auto& info : Catalogue())
        if (info.name == name) return info.operation;
    return std::nullopt;
}

FormFields OrderedFields(const OperationInfo& info, const FormFields& given)
{
    FormFields fields;
    // Returns the first given value with that name. If a listed name is given twice, only the
    // first value is sent; the second loop skips the duplicates because the name is listed.
    const auto givenValue = [&given](std::string_view name) -> const std::string* {
        for (const auto& [n, v] : given)
            if (n == name) return &v;
        return nullptr;
    };
    // Example for Login: given {pw=x, nick=ann, g801=1}, the result is nick=ann, pw=x, label0=0,
    // g801=1. The catalogue's order comes first, then the unlisted field.
    for (const std::string_view entry : info.fields) {
        const std::size_t equals = entry.find('=');
        // A marker is split at its first '='. For example, "label0=0" is sent as the name "label0"
        // with the value "0", whatever the caller gave.
        if (equals != std::string_view::npos) {
            fields.emplace_back(std::string(entry.substr(0, equals)), std::string(entry.substr(equals + 1)));
        } else if (const std::string* value = givenValue(entry)) {
            fields.emplace_back(std::string(entry), *value);
        }
    }
    for (const auto& [name, value] : given) {
        // Only the part of an entry before '=' is compared; for an entry without '=', substr with
        // npos takes the whole entry. So a given field that shares a marker's name counts as
        // listed and is dropped, and the marker's fixed value wins.
        const bool listed = std::any_of(info.fields.begin(), info.fields.end(), [&name](std::string_view entry) {
            return entry.substr(0, entry.find('=')) == name;
        });
        if (!listed) fields.emplace_back(name, value);
    }
    return fields;
}

} // namespace corvane::online
