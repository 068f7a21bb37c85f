// The players' tournament records: score, games and rating, kept by the service and changed only by a game
// server that proves itself with its key.
#pragma once

#include "ServiceExchange.h"

namespace corvane::server {

// "$<nick> <score> <kon> <rating> <country> <city> <sex> 0.0.0.0*" for a member (zeros before the first game).
ServiceReply ReadTourRating(OpContext& context);
// "top10" + "s", "r" or "k": up to ten "$<place> <nick> <score> <kon> <rating> <country> <city> <sex>*" by
// score, rating or games, players with at least one game only.
ServiceReply TourTopTen(OpContext& context);
// "place" + "s", "r" or "k" with "score1", "rating1" or "kon1": the place that value holds ("$<place>").
// With "nick" and the game server's "key" the value is first stored as that member's.
ServiceReply SaveTourScore(OpContext& context);

} // namespace corvane::server
