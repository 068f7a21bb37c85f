// The world top-ten tables: each game's tables by number, and the chat room (table 100, one row a message).
#pragma once

#include "ServiceExchange.h"

namespace corvane::server {

constexpr std::int64_t kChatTable = 100;

ServiceReply ReadWorldTop(OpContext& context);
ServiceReply WorldPlace(OpContext& context);
ServiceReply CheckWorldTop(OpContext& context);
ServiceReply WriteWorldTop(OpContext& context);

// The Qels a place in an account table earns: 25 for the first, 10 for the rest of the ten.
std::int64_t PlaceReward(std::int64_t place);

} // namespace corvane::server
