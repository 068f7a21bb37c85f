// The tournament's top ten ("ONLINE TOP TEN"): places "№ 1" … "№ 10" with their pictures "GPlace01" …
// "GPlace10", by score, rating or games as the selector chooses; "No Connect" when the read fails.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "TourWindowDesk.h"

class QComboBox;
class QLabel;

namespace corvane::windows {

using TourTopReader = std::function<std::optional<std::vector<online::TourTopRow>>(TopOrder order)>;

class TFormTourTop10 final : public DesignedDialog {
    Q_OBJECT
public:
    TFormTourTop10(const DialogLook& look, TourTopReader read, QWidget* parent = nullptr);
    static bool Show(QWidget* parent, const DialogLook& look, TourTopReader read);

    void Choose(TopOrder order);
    QLabel* Line(int i) const { return lines_[static_cast<std::size_t>(i)]; }
    QLabel* Numbers(int i) const { return numbers_[static_cast<std::size_t>(i)]; }
    QComboBox* Orders() const { return orders_; }

private:
    BodyPlacement placement_;
    int language_ = 0;
    TourTopReader read_;
    QComboBox* orders_ = nullptr;
    std::array<QLabel*, 10> pictures_ {};
    std::array<QLabel*, 10> lines_ {};
    std::array<QLabel*, 10> numbers_ {};
};

} // namespace corvane::windows
