// The wait window of a LAN start: the host waits for the players, a client for the host's answer.
// It shows its plan; the main window tells the plan what the network reports.
#pragma once

#include <array>

#include <QDialog>
#include <QTimer>

#include "DialogLook.h"
#include "WaitPlan.h"

class QLabel;

namespace corvane::windows {

class DialogHeader;

class TFormWait final : public QDialog {
    Q_OBJECT
public:
    TFormWait(LanRole role, const DialogLook& look, QWidget* parent = nullptr);

    WaitPlan& plan() { return plan_; }
    // Shows the plan as it is now, and closes the window once it has an outcome.
    void Refresh();

    QLabel* Line(int i) const { return lines_[i - 1]; }
    TQelCardsButton* Button1() const { return ok_; }
    TQelCardsButton* Button2() const { return cancel_; }
    DialogHeader* Image0() const { return header_; }
    DialogDesign shownDesign() const { return design_; }

public Q_SLOTS:
    void done(int result) override;

private:
    WaitPlan plan_;
    const int language_;
    const DialogDesign design_;
    QTimer timer1_; // the one-second timer
    DialogHeader* header_ = nullptr;
    std::array<QLabel*, 4> lines_ {};
    TQelCardsButton* ok_ = nullptr;
    TQelCardsButton* cancel_ = nullptr;
};

} // namespace corvane::windows
