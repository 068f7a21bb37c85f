// The general count window: the counters of the running game for one player.
#pragma once

#include <array>

#include "CountPlacement.h"
#include "DesignedDialog.h"
#include "storage/GeneralCount.h"

class QLabel;

namespace corvane::windows {

class TFormCount final : public DesignedDialog {
    Q_OBJECT
public:
    // The labels take the family of the look's "serif" style; the sizes are the window's own.
    TFormCount(const QString& playerName, const storage::TCount& count, const DialogLook& look,
        QWidget* parent = nullptr);

    // Opens the window modally; true when its design needed the missing graphics pack.
    static bool Show(
        QWidget* parent, const QString& playerName, const storage::TCount& count, const DialogLook& look);

    const CountPlacement& placement() const { return placement_; }
    QLabel* Heading() const { return heading_; }
    // Rows 0-6 in the order of the window.
    QLabel* CaptionLabel(int row) const { return captions_.at(static_cast<std::size_t>(row)); }
    QLabel* ValueLabel(int row) const { return values_.at(static_cast<std::size_t>(row)); }
    TQelCardsButton* OkButton() const { return ok_; }

private:
    CountPlacement placement_;
    QLabel* heading_ = nullptr;
    std::array<QLabel*, 7> captions_ {};
    std::array<QLabel*, 7> values_ {};
    TQelCardsButton* ok_ = nullptr;
};

} // namespace corvane::windows
