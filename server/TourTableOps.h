// The tournament's tables: ten tables of three places per game, the game server that hosts them, and taking
// and leaving a place.
#pragma once

#include "ServiceExchange.h"

namespace corvane::server {

// "$<table> <IP> <Port> <Free> <R1> <R2> <eight fields of place 1> … <place 3>*" for tables 1 to 10: the game
// server's address, the table's port (base + table - 1), the free places, 0 and "#".
ServiceReply ReadTourTables(OpContext& context);
// "$<Y|N> <address> <base port> <name>*"; "$N 0.0.0.0 0 #*" when the operator has set none.
ServiceReply ReadTourServer(OpContext& context);
// "serverstate=<Y|N>&gid&key&address&port": the game server itself says whether it is on and where, with
// the key the operator set for that game ("ok"; "no" for any other key).
ServiceReply SetTourServerState(OpContext& context);
// The player at one place: "$<nick> <score> <kon> <rating> <country> <city> <sex> <ip>*".
ServiceReply ReadTourClient(OpContext& context);
// "can" 1 takes the place ("ok", or "is" when another player holds it); 2 and 0 free it, and the table's
// later places with it ("ok"). The place's nick must come with its password or session; else "no".
ServiceReply TakeOrFreePlace(OpContext& context);

} // namespace corvane::server
