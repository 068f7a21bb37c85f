// The welcome window: a member proves who he is, a new player chooses a name and a password.
#pragma once

#include <optional>

#include <QDialog>

#include "DialogButtons.h"
#include "WelcomeCheck.h"
#include "WelcomeResult.h"
#include "storage/MemberLine.h"

class QLabel;
class QLineEdit;

namespace corvane::windows {

class TFormPassword final : public QDialog {
    Q_OBJECT
public:
    TFormPassword(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        int language, const std::optional<QString>& renameCurrentName = {}, QWidget* parent = nullptr,
        const DialogButtons& buttons = {});

    // Shows the window modally. Slots 1-5 need a member; without one nothing is shown and the start stays
    // clear.
    static WelcomeResult Open(QWidget* parent, int slot, const std::optional<storage::Member>& member,
        const QString& lastName, int language, std::optional<QString> renameCurrentName = {},
        const DialogButtons& buttons = {});

    // The start flag is set only after a successful OK; the last name entered is kept either way.
    WelcomeResult Result() const;

    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QLineEdit* Edit3() const { return edit3_; }
    QLabel* Label4() const { return label4_; }
    TQelCardsButton* Button1() const { return button1_; }
    TQelCardsButton* Button2() const { return button2_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Submit();
    void ShowMessage(words::W message);
    void FocusOn(WelcomeFocus field);

    const WelcomeCheck check_;
    const int language_;
    QString lastName_;
    std::optional<WelcomeResult> result_;

    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLabel* label4_ = nullptr;
    TQelCardsButton* button1_ = nullptr;
    TQelCardsButton* button2_ = nullptr;
};

} // namespace corvane::windows
