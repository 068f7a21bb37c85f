// The world statistics window: the game's starts, likes and game counts on the service, and the
// "I like this game!" button, which asks for a nick of the player's own first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "StatisticsPlan.h"

class QLabel;

namespace corvane::windows {

struct StatActions {
    // The statistics read; none when it failed.
    std::function<std::optional<WorldStatistics>()> read;
    // Asks for a nick of the player's own; none when he gave up.
    std::function<std::optional<std::string>(const std::string& nick)> askNick;
    // Sends the like with the nick; true when it went through.
    std::function<bool(const std::string& nick)> like;
};

class TFStat final : public DesignedDialog {
    Q_OBJECT
public:
    // nick: the personal nick; likeSent: the like went out before, the button stays disabled.
    TFStat(const DialogLook& look, StatActions actions, std::string nick, bool likeSent, QWidget* parent = nullptr);

    static bool Show(QWidget* parent, const DialogLook& look, StatActions actions, std::string nick, bool likeSent);

    // The button: true when the like went through.
    bool Like();
    bool LikeSent() const { return likeSent_; }
    const std::string& nick() const { return nick_; }
    QWidget* LikeButton() const { return like_; }
    const std::vector<QLabel*>& Values() const { return values_; }

private:
    void ShowLines();

    BodyPlacement placement_;
    int language_ = 0;
    StatActions actions_;
    std::string nick_;
    bool likeSent_ = false;
    std::optional<WorldStatistics> stat_;
    std::vector<QLabel*> captions_;
    std::vector<QLabel*> values_;
    QWidget* like_ = nullptr;
};

} // namespace corvane::windows
