// The general count window: the counters of the running game for one player.
#pragma once

#include <array>

#include <QDialog>

#include "storage/GeneralCount.h"
#include "windows/DialogButtons.h"

class QLabel;

namespace corvane::windows {

class TFormCount final : public QDialog {
    Q_OBJECT
public:
    // `serifFont` gives the family of the "serif" font style; the sizes are the window's own.
    TFormCount(const QString& playerName, const storage::TCount& count, int language, const QFont& serifFont,
        QWidget* parent = nullptr, const DialogButtons& buttons = {});

    static void Show(QWidget* parent, const QString& playerName, const storage::TCount& count, int language,
        const QFont& serifFont, const DialogButtons& buttons = {});

    QLabel* Heading() const { return heading_; }
    // Rows 0-6 in the order of the window.
    QLabel* CaptionLabel(int row) const { return captions_.at(static_cast<std::size_t>(row)); }
    QLabel* ValueLabel(int row) const { return values_.at(static_cast<std::size_t>(row)); }
    TQelCardsButton* OkButton() const { return ok_; }

private:
    QLabel* heading_ = nullptr;
    std::array<QLabel*, 7> captions_ {};
    std::array<QLabel*, 7> values_ {};
    TQelCardsButton* ok_ = nullptr;
};

} // namespace corvane::windows
