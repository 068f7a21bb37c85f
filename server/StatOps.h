// The world statistics of a game: starts, installations, likes with the last liker, and deal counts.
#pragma once

#include "ServiceExchange.h"

namespace corvane::server {

ServiceReply ReadStats(OpContext& context);
ServiceReply CountStarts(OpContext& context);
ServiceReply CountLike(OpContext& context);
ServiceReply CountDeals(OpContext& context);

} // namespace corvane::server
