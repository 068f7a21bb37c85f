// The account player's games for the global rating: the charge before the first deal and the result after
// the end, with the account top ten of a completed cycle. The service keeps the record; the game keeps a
// copy in the club account.
#pragma once

#include <chrono>
#include <functional>

#include "ServiceClient.h"
#include "online/rules/ClubAccount.h"

namespace corvane::online {

// What the player sees and hears while a rated game is sent.
struct RatedGamePrompts {
    std::function<void()> refusal; // the "WWrongs" sound of a failed save
    std::function<void(std::chrono::milliseconds)> pause; // waits with the windows alive
    std::function<bool()> repeat; // "Unable to write the result of the game!" / "Repeat?": true repeats
};

struct RatedFinish {
    bool saved = false; // the result is on the service
    bool cycleCompleted = false;
    int cycleScore = 0;
    long long place = 0; // in the account top ten when a cycle was completed and written; 0 otherwise
    int reward = 0; // Qels the place earned
};

class RatedGames {
public:
    RatedGames(ServiceClient& client, ClubAccount& account, RatedGamePrompts prompts);

    // Charges the game before its first deal (account state 3). True when it runs for the global rating;
    // false, a local game, when the record cannot be read or the charge cannot be saved in three tries.
    bool Start();

    // The result of the rated game that has ended. offline: against two computer players, whose completed
    // cycle goes to the account top ten. The account state goes back to 2 whatever happened.
    RatedFinish Finish(int result, bool offline);

private:
    bool SaveWithRetries(const TQelGame& record);
    long long WriteAccountTop(int cycleScore);

    ServiceClient& client_;
    ClubAccount& account_;
    RatedGamePrompts prompts_;
};

} // namespace corvane::online
