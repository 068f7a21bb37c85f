// One function per service operation: each fills its records (which keep their placeholders on any failure)
// and returns its status.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ServiceClient.h"
#include "online/rules/ServiceRecords.h"

namespace corvane::online {

// The value of a value operation, or -1 when it failed.
constexpr long long kNoValue = -1;

// Done, Taken (the nick is held by another member), Refused or Failed. Sends user.Nick, Pw, City, …, R06.
Outcome RegisterAccount(ServiceClient& client, const TQelUser& user);

// Fills City … R06 of `user` on success; the client keeps the session cookie.
bool LoginAccount(ServiceClient& client, const std::string& nick, const std::string& pw, TQelUser& user);

long long ReadPoints(ServiceClient& client, const std::string& nick);
// ReadPoints for user.Nick, kept in user.R04 when it could be read; the balance, or -1.
long long RefreshBalance(ServiceClient& client, TQelUser& user);
// Lowers the balance by `amount` (the service never raises it from a post); the balance after it.
long long SpendPoints(ServiceClient& client, const std::string& nick, const std::string& pw, int amount);
// Moves `amount` to another member in one step; the sender's balance after it.
long long TransferPoints(ServiceClient& client, const std::string& nick, const std::string& pw, const std::string& to,
                         int amount);

bool ReadProfile(ServiceClient& client, const std::string& nick, TInfo14& info);
bool SaveProfile(ServiceClient& client, const std::string& nick, const std::string& pw, const TInfo14& info);

long long ReadCounter(ServiceClient& client);

// The account picture's JPEG bytes, fetched beside the account address; none when there is no picture or
// what came back is not a JPEG.
std::optional<std::string> ReadAccountPicture(ServiceClient& client, const std::string& nick);

// `gameField` is this game's own field name sent with "best=0".
bool ReadGameRecord(ServiceClient& client, const std::string& nick, const std::string& pw,
                    const std::string& gameField, TQelGame& game);
bool SaveGameResult(ServiceClient& client, const std::string& nick, const std::string& pw, const TQelGame& game);

// `prefix` is the caller's own fields, sent before "rating" / "kon=0".
long long SaveRating(ServiceClient& client, const FormFields& prefix, double rating);
bool ReadRatingTop(ServiceClient& client, const FormFields& prefix, std::vector<TQelTop10>& rows);

bool ReadWorldTop(ServiceClient& client, int gid, std::vector<TQelRecord>& rows);
long long ReadWorldPlace(ServiceClient& client, int gid);
bool CheckWorldTop(ServiceClient& client, int gid, const std::string& nick, const std::string& city,
                   std::vector<TQelRecord>& rows);
// Writes row.Nick, City, Country, Score and R07-R10 to table `gid`; the place reached.
long long WriteWorldTop(ServiceClient& client, int gid, const std::string& pw, const TQelRecord& row);

bool ReadStatistics(ServiceClient& client, int gid, TQelStat& stat);
bool CountStatistics(ServiceClient& client, int gid, int stat1, int stat2);
bool CountWords(ServiceClient& client, int gid, int stat3, const std::string& stat4);
bool CountDeals(ServiceClient& client, int gid, const std::array<int, 12>& deals);

} // namespace corvane::online
