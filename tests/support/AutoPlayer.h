// A stand-in for the person at the table, for benches and screenshots: it answers every question
// and plays the local hand without any window of its own.
#pragma once

#include <functional>

#include "presentation/Prompts.h"
#include "presentation/TForm1.h"

namespace corvane {

class AutoPrompts final : public Prompts {
public:
    explicit AutoPrompts(QString name)
        : name_(std::move(name))
    {
    }

    void Error(const QString&) override { }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString&, const QString&, const QString&) override { }
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override;
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    SpeedChoice Speed(int current) override { return {current}; }
    void NotYet() override { }

private:
    QString name_;
};

// Plays the local seat of every game of a main window: whenever the table has shown everything and
// waits for the local player, it presses the button that is enabled or plays the first card the rules
// accept, through the table's own widgets. Games are set up (pauses, tick rate) as they sit down.
class LocalSeatPlayer final : public QObject {
    Q_OBJECT
public:
    struct Pace {
        double pauseScale = 0; // 0: pauses take no time
        int tickMs = 1;
        bool cardsFly = false; // false: cards land at once, whatever the settings say
    };

    LocalSeatPlayer(TForm1& form, Pace pace);

    // Stops acting (the test acts itself) or starts again.
    void SetActive(bool on) { active_ = on; }
    // The table settled with the local player to act; before the action is taken.
    std::function<void(const GameSession&)> beforeAction;
    // While this holds for the settled table the player waits (the test acts there).
    std::function<bool(const TableFlow&)> waitWhen;

    // One action of the local player now; false when there was nothing to do.
    bool Step();

private:
    TForm1& form_;
    Pace pace_;
    bool active_ = true;
};

// Runs the event loop until the condition holds or the time is up; true when it holds.
bool WaitFor(const std::function<bool()>& condition, int limitMs = 60000);

} // namespace corvane
