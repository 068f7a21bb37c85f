#include "AutoPlayer.h"

#include "storage/Cp1251.h"
#include "storage/MemberLine.h"

namespace corvane {

PlayerEntry AutoPrompts::Welcome(
    int slot, const std::optional<storage::Member>& member, const QString&, const std::optional<QString>&)
{
    PlayerEntry e;
    e.start = true;
    std::string name = member && slot <= 5 ? member->name : storage::Cp1251FromUtf8(name_.toStdString());
    name.resize(20, ' ');
    e.name20 = name;
    e.password5 = std::string(5, ' ');
    e.storedPassword = storage::StoredPassword(e.password5);
    e.games = member ? member->games : 0;
    e.total = member ? member->cycleScore : 0;
    e.lastName = name_;
    return e;
}

bool StepLocalPlayer(TableScreen& table)
{
    if (table.presenter().Busy() || !table.flow().gameRunning()) return false;
    if (table.mainButton().isEnabled()) {
        table.mainButton().click();
        return true;
    }
    if (table.secondButton().isEnabled()) {
        table.secondButton().click();
        return true;
    }
    const GameRecord& rec = table.flow().table().rec;
    if (rec.dealPhase != 2 || (rec.state != State::Play3 && rec.state != State::HumanPutOut)) return false;
    table.presenter().Submit([](TableFlow& f) {
        for (int i = 1; i <= 6; ++i)
            if (f.ClickCard(i).ok()) return Outcome::Done();
        return Outcome::Refused("no card could be played");
    });
    return true;
}

} // namespace corvane
