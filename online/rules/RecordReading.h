// Filling the service records from replies; a field the reply lacks keeps its placeholder.
#pragma once

#include <string_view>
#include <vector>

#include "ServiceRecords.h"

namespace corvane::online {

// The login reply: twelve fields after the first "$" closed by "$". The refusal "no" is looked for only
// before the first "$" (or in a reply without one), so a member whose city or e-mail holds those two
// letters still logs in. False, with the account untouched, on a refusal or a reply without a record.
bool ReadLoginReply(std::string_view reply, TQelUser& user);

// The profile: fields separated by "~" after the first "$" up to the closing "$". False without a "$".
bool ReadProfileReply(std::string_view reply, TInfo14& info);

// The game record: Kon, Best, Rating, Sessions, KonL, Score, R1, R2. False without a "$".
bool ReadGameReply(std::string_view reply, TQelGame& game);

// The world statistics: Stat1-Stat4, StatX, StatY, StatZ. False without a "$".
bool ReadStatReply(std::string_view reply, TQelStat& stat);

// Up to ten world top-ten rows (Place, GID, Score, Nick, Country, City, R07-R10), each closed by "*".
std::vector<TQelRecord> ReadWorldRows(std::string_view reply);

// Up to ten rating top-ten rows (place, Nick, City, continent, Country, Sex, Rating), each closed by "*".
std::vector<TQelTop10> ReadTopTenRows(std::string_view reply);

} // namespace corvane::online
