// The service operations the game posts: where each goes, in which form, with which fields, and how its
// reply is read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "RequestForm.h"

namespace corvane::online {

enum class Operation {
    Register,
    Login,
    PointsRead,
    PointsSave,
    PointsTransfer,
    ProfileRead,
    ProfileSave,
    Counter,
    GameRead,
    GameSave,
    RatingSave,
    RatingTop,
    WorldRead,
    WorldPlace,
    WorldCheck,
    WorldWrite,
    StatRead,
    StatCounts,
    StatWords,
    StatDeals,
    TourTables,
    TourPlace,
    TourClient,
    TourServer,
    TourRating,
    TourTop,
    TourScore,
};

// Which address of the service an operation posts to.
enum class Endpoint { Account, Results, Stat, Chat, Tour };

// How a reply is read.
enum class ReplyShape {
    StatusWords,  // "ok", or "is" for a taken nick
    LoginRecord,  // twelve fields closed by "$", or a refusal "no"
    FirstValue,   // the digits after the first "$"
    LastValue,    // the digits after the last "$"
    DollarRecord, // one record closed by "$"
    TildeRecord,  // one record of "~"-separated fields
    StarRecord,   // one record closed by "*"
    StarRecords,  // up to ten records, each closed by "*"
    Ignored,      // only whether the service took it (a "$" in the reply)
};

// Whether the operation sets the short read time-out.
enum class ReadTimeout { Client, Short };

struct OperationInfo {
    Operation operation;
    std::string_view name; // as the probe names it
    Endpoint endpoint;
    FormKind form;
    // The fields in the order sent; an entry with "=" is a marker sent as it stands.
    std::vector<std::string_view> fields;
    ReplyShape reply;
    ReadTimeout timeout;
};

const std::vector<OperationInfo>& Catalogue();
const OperationInfo& InfoOf(Operation operation);
std::optional<Operation> OperationNamed(std::string_view name);

// The fields of a request in the catalogue's order, each taken from `given` (left out when not given; the markers always go), then
// the given fields the catalogue does not list (a game's own field, a caller's prefix), in their order.
FormFields OrderedFields(const OperationInfo& info, const FormFields& given);

} // namespace corvane::online
