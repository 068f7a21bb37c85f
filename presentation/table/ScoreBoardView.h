// A player's score board: game points on top, the turn hand, the maker's star, tricks and the
// dealer's star.
#pragma once

#include <optional>

#include <QWidget>

#include "presentation/table/TableLook.h"

namespace corvane {

struct ScoreBoardModel {
    bool turn = false; // the turn hand in the left box
    bool handUp = true; // the opponents' hand points up, the local player's down
    std::optional<int> left; // a number in the left box (points of the deal), instead of the hand
    std::optional<int> right; // tricks won
    std::optional<int> top; // score, or the game result at the end
    bool maker = false; // the red star in the middle box
    bool dealer = false; // the blue star
    bool endOfGame = false; // the top number turns red

    bool operator==(const ScoreBoardModel&) const = default;
};

class ScoreBoardView final : public QWidget {
    Q_OBJECT
public:
    ScoreBoardView(const TableLook& look, QWidget* parent);

    void SetModel(const ScoreBoardModel& model);
    const ScoreBoardModel& model() const { return model_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TableLook& look_;
    ScoreBoardModel model_;
};

} // namespace corvane
