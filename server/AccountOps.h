// The account operations: register, login, points, profile and the members counter.
#pragma once

#include "ServiceExchange.h"

namespace corvane::server {

ServiceReply RegisterAccount(OpContext& context);
ServiceReply Login(OpContext& context);
ServiceReply ReadPoints(OpContext& context);
ServiceReply SavePoints(OpContext& context);
ServiceReply TransferPoints(OpContext& context);
ServiceReply ReadProfile(OpContext& context);
ServiceReply SaveProfile(OpContext& context);
ServiceReply ReadCounter(OpContext& context);

// The registration replies: success holds "ok" and no "is"; a taken nick "is" and no "ok".
std::string RegisteredReply();
std::string NickTakenReply();

} // namespace corvane::server
