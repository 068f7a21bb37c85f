// The club's results for the main window over the service client: rated games, the uploads and windows
// after a game, the start-up statistics, and the world top-ten and statistics windows.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/DialogPrompts.h"
#include "online/RatedGames.h"
#include "online/ServiceClient.h"
#include "online/rules/ClubAccount.h"
#include "presentation/online/ResultsDesk.h"
#include "windows/PersonalData.h"
#include "windows/StatisticsPlan.h"
#include "windows/WorldTopTenPlan.h"

namespace corvane {

class ResultsBridge final : public ResultsDesk {
public:
    struct Seams {
        std::function<QWidget*()> parent;
        std::function<void(Sound)> play;
        // The account window; none while it is not there.
        std::function<void()> showAccount;
        // Waits with the windows alive; none: a local event loop for that long.
        std::function<void(std::chrono::milliseconds)> pause;
    };

    ResultsBridge(online::ServiceClient& client, online::ClubAccount& account, DialogPrompts& prompts, Seams seams);

    // The account window, once the account desk exists (it is made after this bridge).
    void SetAccountWindow(std::function<void()> show) { seams_.showAccount = std::move(show); }

    bool GameStart(storage::Settings& settings) override;
    void GameEnded(const FinishedGame& game, storage::Settings& settings) override;
    void StartUp(storage::Settings& settings, const std::string& distributionLabel) override;
    void OpenWorldTopTen(storage::Settings& settings) override;
    void OpenWorldStatistics(storage::Settings& settings) override;
    std::optional<std::string> AccountNick() const override;

    // What the windows read and send, each through the service.
    std::optional<std::vector<windows::WorldRow>> ReadTable(windows::WorldTable table);
    // The player's own row of a cycle table (the account's in the account table, the personal data's in
    // the others); none when he has none there or the table is not one of those.
    std::optional<windows::WorldRow> OwnRow(windows::WorldTable table, const storage::Settings& settings);
    // The rows with the player's own row after them when his place lies beyond the ten; ownPlace his place.
    std::optional<std::vector<windows::WorldRow>> ReadWithOwn(
        windows::WorldTable table, const storage::Settings& settings, int& ownPlace);
    std::optional<int> WriteWindowsTable(int score, const windows::PersonalData& data);
    std::optional<windows::WorldStatistics> ReadStatistics();
    bool SendLike(const std::string& nick);

private:
    bool AskRepeat(int language);
    void Play(Sound sound) const;
    void OpenWorldWrite(int score, storage::Settings& settings);

    online::ServiceClient& client_;
    online::ClubAccount& account_;
    DialogPrompts& prompts_;
    Seams seams_;
    int language_ = 0; // the language of the windows and questions in progress
};

} // namespace corvane
