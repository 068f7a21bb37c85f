// The profile window: the fourteen texts of the member's public profile with their icons, read with the
// login and saved with "Update info".
#pragma once

#include <array>

#include "AccountWork.h"
#include "DesignedDialog.h"
#include "DialogLook.h"

class QLineEdit;

namespace corvane::windows {

class TFAcc2 final : public DesignedDialog {
    Q_OBJECT
public:
    TFAcc2(AccountWork& work, const DialogLook& look, QWidget* parent = nullptr);

    static void Show(QWidget* parent, AccountWork& work, const DialogLook& look);

    QLineEdit* Edit(std::size_t row) const { return edits_.at(row); }
    QPushButton* SaveButton() const { return save_; }
    // The profile as the edits hold it; an empty edit is the service's placeholder "#".
    online::TInfo14 Edited() const;

private:
    AccountWork& work_;
    int language_;
    std::array<QLineEdit*, 14> edits_{};
    QPushButton* save_ = nullptr;
};

} // namespace corvane::windows
