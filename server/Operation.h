// The operations of the service, told apart by their marker fields, and the form each is posted in.
#pragma once

#include "FormBody.h"

#include <optional>

namespace corvane::server {

enum class Operation {
    Register,
    Login,
    PointsRead,
    PointsSave,
    PointsTransfer,
    ProfileRead,
    ProfileSave,
    CounterRead,
    GameRecordRead,
    GameResultSave,
    RatingSave,
    RatingTopTen,
    WorldRead,
    WorldPlace,
    WorldCheck,
    WorldWrite,
    StatRead,
    StatCounts,
    StatWords,
    StatDeals,
    TourTables,
    TourServer,
    TourPlace,
    TourClient,
    TourRating,
    TourTopTen,
    TourScore,
    TourServerState,
};

// The address a body was posted to; the statistics read carries the same single field as the world top-ten
// read, so it has an address of its own.
enum class Endpoint { Account, Results, Chat, Stat, Tour };

std::optional<Operation> IdentifyOperation(Endpoint endpoint, const FormBody& form);

FormEncoding EncodingOf(Operation operation);

// Whether the operation counts against the caller's write rate: every change, and the login and the
// registration, which pay a password hash.
bool RateLimited(Operation operation);

} // namespace corvane::server
