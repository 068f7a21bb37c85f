// The wait window of a LAN start: the host waits for the players, a client for the host's answer.
// It shows its plan; the main window tells the plan what the network reports.
#pragma once

#include <array>

#include <QTimer>

#include "DesignedDialog.h"
#include "WaitPlacement.h"
#include "WaitPlan.h"

class QLabel;

namespace corvane::windows {

class TFormWait final : public DesignedDialog {
    Q_OBJECT
public:
    TFormWait(LanRole role, const DialogLook& look, QWidget* parent = nullptr);

    WaitPlan& plan() { return plan_; }
    // Shows the plan as it is now, and closes the window once it has an outcome.
    void Refresh();

    QLabel* Line(int i) const { return lines_[i - 1]; }
    TQelCardsButton* Button1() const { return ok_; }
    TQelCardsButton* Button2() const { return cancel_; }
    DialogDesign shownDesign() const { return frame().shown(); }
    const WaitPlacement& placement() const { return placement_; }

public Q_SLOTS:
    void done(int result) override;

private:
    WaitPlan plan_;
    const int language_;
    const WaitPlacement placement_;
    QFont lineFont_;
    QTimer timer1_; // the one-second timer
    std::array<QLabel*, 4> lines_ {};
    TQelCardsButton* ok_ = nullptr;
    TQelCardsButton* cancel_ = nullptr;
};

} // namespace corvane::windows
