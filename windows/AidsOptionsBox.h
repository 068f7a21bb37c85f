// The game page's choice of computer players and the player's aids, for offline games. Each control
// writes the aid settings at once; whether they are enabled is OptionsRules' AidsOffered.
#pragma once

#include <array>

#include <QWidget>

#include "storage/AidSettings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace corvane::windows {

class AidsOptionsBox final : public QWidget {
    Q_OBJECT
public:
    AidsOptionsBox(storage::AidSettings& aids, QWidget* parent);

    // Every control from the settings, with signals held; enabled only while the aids are offered.
    void ShowSettings(bool offered);
    void ApplyLanguage(int language);

    QRadioButton* ExpertPlayers() const { return players_[1]; }
    QCheckBox* AidBox(int i) const { return boxes_.at(i); }

private:
    storage::AidSettings& aids_;
    QGroupBox* playersGroup_ = nullptr;
    std::array<QRadioButton*, 2> players_ {};
    QLabel* notRanked_ = nullptr;
    QGroupBox* aidsGroup_ = nullptr;
    std::array<QCheckBox*, 5> boxes_ {};
};

} // namespace corvane::windows
