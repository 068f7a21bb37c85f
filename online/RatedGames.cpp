/*
 * Sends the account player's rated games to the service. Start, allowed only in GlobalRating,
 * reads the stored record, keeps it in account_.game and saves the charged record, with up to
 * three tries. Finish reads the record afresh, applies the result and saves it, repeating while
 * the player agrees. For a completed offline cycle it then writes the account top row and
 * refreshes the balance when a reward was paid. Every prompt callback is optional and is checked
 * before it is called.
 */
#include "RatedGames.h"

#include <array>

#include "ServiceOperations.h"
#include "online/rules/RatingRules.h"

namespace corvane::online {

namespace {

// The pauses before the second and the third try of the charge.
constexpr std::array<std::chrono::milliseconds, 2> kRetryPauses{std::chrono::milliseconds(2000),
                                                                std::chrono::milliseconds(3000)};

} // namespace

// Keeps references to the client and the account, so both must outlive this object.
RatedGames::RatedGames(ServiceClient& client, ClubAccount& account, RatedGamePrompts prompts)
    : client_(client)
    , account_(account)
    , prompts_(std::move(prompts))
{
}

bool RatedGames::SaveWithRetries(const TQelGame& record)
{
    const TQelUser& user = account_.user;
    // kRetryPauses has two entries, so three tries in all. Failing attempt 0 plays the refusal and
    // pauses 2000 ms; failing attempt 1 does the same with 3000 ms; failing attempt 2 plays the
    // refusal and returns false.
    for (std::size_t attempt = 0;; ++attempt) {
        if (SaveGameResult(client_, user.Nick, user.Pw, record)) return true;
        if (prompts_.refusal) prompts_.refusal();
        if (attempt == kRetryPauses.size()) return false;
        if (prompts_.pause) prompts_.pause(kRetryPauses[attempt]);
    }
}

bool RatedGames::Start()
{
    // In any other state nothing is sent.
    if (account_.state != AccountState::GlobalRating) return false;
    TQelGame stored;
    if (!ReadGameRecord(client_, account_.user.Nick, account_.user.Pw, kGameField, stored)) return false;
    // The copy keeps the record as it was before the charge.
    account_.game = stored;
    return SaveWithRetries(PreCharged(stored));
}

// Returns the place in the account top, or kNoValue when the write failed.
long long RatedGames::WriteAccountTop(int cycleScore)
{
    const TQelUser& user = account_.user;
    // Country1 is the short country name.
    return WriteWorldTop(
        client_, kAccountTable, user.Pw, WorldTopRow(user.Nick, user.City, user.Country1, cycleScore, user.Sex));
}

RatedFinish RatedGames::Finish(int result, bool offline)
{
    RatedFinish finish;
    // Kept so that a failed read or save can restore the cached record before the player is asked.
    const TQelGame before = account_.game;
    const TQelUser& user = account_.user;
    for (;;) {
        TQelGame read;
        // Read afresh on each try so the result is applied to the service's current record, not
        // the cached copy.
        if (ReadGameRecord(client_, user.Nick, user.Pw, kGameField, read)) {
            const RatedEnd end = AfterRatedGame(read, result);
            if (SaveGameResult(client_, user.Nick, user.Pw, end.record)) {
                account_.game = end.record;
                finish.saved = true;
                finish.cycleCompleted = end.cycleCompleted;
                finish.cycleScore = end.cycleScore;
                break;
            }
        }
        account_.game = before;
        // With no repeat callback, or the player declining, saved stays false.
        if (!prompts_.repeat || !prompts_.repeat()) break;
    }
    if (finish.saved && finish.cycleCompleted && offline) {
        for (;;) {
            // If the player gives up, place stays 0.
            const long long place = WriteAccountTop(finish.cycleScore);
            if (place != kNoValue) {
                finish.place = place;
                break;
            }
            if (!prompts_.repeat || !prompts_.repeat()) break;
        }
        // The service pays the reward with the write, for a new best only; the balance is read back from it.
        finish.reward = finish.cycleScore == account_.game.Best ? PlaceReward(finish.place) : 0;
        if (finish.reward > 0) RefreshBalance(client_, account_.user);
    }
    // Set back even when nothing could be saved.
    account_.state = AccountState::LocalResults;
    return finish;
}

} // namespace corvane::online
