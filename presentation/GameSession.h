// One game at one table: the flow, the presenter that shows it, and the table link that joins it to
// the other computers. The main window owns it for the length of a game; the table widget is its view.
#pragma once

#include <memory>

#include <QObject>

#include "flow/HintAdvisor.h"
#include "flow/TableLink.h"
#include "presentation/TablePresenter.h"

namespace corvane {

class GameSession final : public QObject {
    Q_OBJECT
public:
    GameSession(std::unique_ptr<TableLink> link, std::uint64_t seed, QObject* parent = nullptr);
    ~GameSession() override;

    TablePresenter& presenter() { return presenter_; }
    const TablePresenter& presenter() const { return presenter_; }
    const TableFlow& flow() const { return presenter_.flow(); }
    const Table& table() const { return presenter_.flow().table(); }

    // Deals the opening deal (or waits for the dealer's) for a player with these counters.
    void Start(const TableSetup& setup, int gameNumber, int totalBefore);

    // The expert in the computer seats of an offline table, before Start; its draws and the hints'
    // come from the session's seed, so a seeded game plays the same every time.
    void UseExpertPlayers();
    // The expert's choice for the local player's decision once the table has settled; none while a
    // step is shown, and on networked tables.
    std::optional<expert::ExpertChoice> Hint();

    // The local player's commands, queued behind whatever is still being shown.
    void PressMain();
    void PressSecond();
    void ClickCard(int index);
    void RightClickCard(int index);
    void ChooseTrump(Byte suit);
    void Leave(); // "Exit to menu" before the game is over, after the user confirmed
    void BreakOff(); // another computer left or refused: the game ends without the player leaving

Q_SIGNALS:
    void Ended(const GameEnd& end);
    // A decision or deal from another computer did not fit this table's state: the tables have
    // drifted apart, so the program ends the game for everyone. Emitted from the event loop.
    void RemoteRefused(const QString& why);

private:
    void Receive(const Announcement& a);
    Outcome Checked(Outcome outcome);

    std::unique_ptr<TableLink> link_;
    std::uint64_t seed_;
    TablePresenter presenter_;
    HintAdvisor hints_;
};

} // namespace corvane
