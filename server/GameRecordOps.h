// The account's record for this game and the rating built from it.
#pragma once

#include "ServiceExchange.h"

namespace corvane::server {

ServiceReply ReadGameRecord(OpContext& context);
ServiceReply SaveGameResult(OpContext& context);
ServiceReply SaveRating(OpContext& context);
ServiceReply RatingTopTen(OpContext& context);

} // namespace corvane::server
