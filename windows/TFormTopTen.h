// The local top ten window: the ten best cycle scores of the player list of the current mode, written
// on its paper as TopTenPlan says, with its two animations.
#pragma once

#include <QDialog>

#include "DialogLook.h"
#include "TopTenPlan.h"

class QMovie;

namespace corvane::windows {

class TFormTopTen final : public QDialog {
    Q_OBJECT
public:
    // animate: the animation setting; off, both animations stand still.
    TFormTopTen(const TopTenPlan& plan, TopTenTable table, const DialogLook& look, bool animate,
        QWidget* parent = nullptr);

    static void Show(QWidget* parent, const TopTenPlan& plan, TopTenTable table, const DialogLook& look, bool animate);

    const TopTenPlan& plan() const { return plan_; }
    QMovie* Animation() const { return topTen_; }
    QMovie* Club() const { return club_; }
    TQelCardsButton* Button1() const { return ok_; }
    // The picture area as drawn (`Image1`).
    QImage PictureArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TopTenPlan plan_;
    QFont serif_;
    int serifPercent_ = 100;
    QMovie* topTen_ = nullptr;
    QMovie* club_ = nullptr;
    TQelCardsButton* ok_ = nullptr;
};

} // namespace corvane::windows
