// The tournament window: ten tables of three places (ButtonT01a … ButtonT10c), the player's card, the
// game server's state, refreshed every ten seconds and after every change; a free place is taken, the
// own place a or b left, "Top" opens the tournament top ten. What each click does is TourPlan's.
#pragma once

#include <array>

#include <QTimer>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "TourWindowDesk.h"

class QLabel;
class QPushButton;

namespace corvane::windows {

class TFTour3 final : public DesignedDialog {
    Q_OBJECT
public:
    TFTour3(const DialogLook& look, TourWindowDesk desk, QWidget* parent = nullptr);

    static bool Show(QWidget* parent, const DialogLook& look, TourWindowDesk desk);

    void Refresh();
    void ClickPlace(int table, int place);
    // The game server could not be reached: "Server connection error!", and the place is freed.
    void ConnectionFailed();

    QPushButton* Place(int table, int place) const { return places_[static_cast<std::size_t>((table - 1) * 3 + place - 1)]; }
    QLabel* Card() const { return card_; }
    QLabel* ServerText() const { return serverText_; }
    QPushButton* TopButton() const { return top_; }
    int heldTable() const { return heldTable_; }
    int heldPlace() const { return heldPlace_; }

private:
    void Take(int table, int place);
    void Leave(int table, int place);

    BodyPlacement placement_;
    DialogLook look_;
    TourWindowDesk desk_;
    TourTables tables_ {};
    online::TourServer server_;
    online::TQelClient own_;
    int heldTable_ = 0;
    int heldPlace_ = 0;
    std::array<QPushButton*, kTourTables * 3> places_ {};
    QLabel* card_ = nullptr;
    QLabel* serverPicture_ = nullptr;
    QLabel* serverText_ = nullptr;
    QPushButton* top_ = nullptr;
    QTimer refresh_;
};

} // namespace corvane::windows
