// The welcome window: a member proves who he is, a new player chooses a name and a password.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "DesignedDialog.h"
#include "LanEntryCheck.h"
#include "WelcomePlacement.h"
#include "WelcomeCheck.h"
#include "WelcomeResult.h"
#include "storage/MemberLine.h"
#include "storage/Settings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvane::windows {

// What an OK of the LAN form led to: the game starts, the window stays as it was (the wait was
// cancelled), or the port could not be listened on.
enum class LanStartAnswer { Start, Stay, PortBusy };

// What the welcome window needs for a LAN game.
struct LanWelcome {
    storage::Settings* settings = nullptr; // the last host address and port, written at every valid change
    // Starts listening or connecting and waits in the wait window.
    std::function<LanStartAnswer(const WelcomeResult&, const LanTarget&)> start;
    std::function<std::vector<AddressBox>()> addresses; // "To receive the IP-addresses"
    std::function<void()> help; // "?"; none: the button does nothing
};

class TFormPassword final : public DesignedDialog {
    Q_OBJECT
public:
    // The window in the look's design; with `lan` it carries the LAN form under the edits.
    TFormPassword(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const DialogLook& look, std::optional<LanWelcome> lan = {},
        const std::optional<QString>& renameCurrentName = {}, QWidget* parent = nullptr, bool animate = true);
    // The offline window in design 1.
    TFormPassword(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        int language, const std::optional<QString>& renameCurrentName = {}, QWidget* parent = nullptr,
        const DialogButtons& buttons = {});

    // Shows the offline window modally. Slots 1-5 need a member; without one nothing is shown and the
    // start stays clear. designLost: called when the design needed the missing graphics pack.
    static WelcomeResult Open(QWidget* parent, int slot, const std::optional<storage::Member>& member,
        const QString& lastName, const DialogLook& look, std::optional<QString> renameCurrentName = {},
        bool animate = true, const std::function<void()>& designLost = {});

    // The start flag is set only after a successful OK; the last name entered is kept either way.
    WelcomeResult Result() const;

    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QLineEdit* Edit3() const { return edit3_; }
    QLabel* Label4() const { return label4_; }
    TQelCardsButton* Button1() const { return button1_; }
    TQelCardsButton* Button2() const { return button2_; }
    QRadioButton* ServerItem() const { return serverItem_; }
    QRadioButton* ClientItem() const { return clientItem_; }
    QLineEdit* AddressEdit() const { return addressEdit_; }
    QLineEdit* PortEdit() const { return portEdit_; }
    QPushButton* AddressesButton() const { return addressesButton_; }
    QPushButton* HelpButton() const { return helpButton_; }
    QLineEdit* AddressBoxAt(int i) const { return addressBoxes_[i - 1]; }
    QLabel* Picture() const { return picture_; }
    const WelcomePlacement& placement() const { return placement_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Submit();
    void ShowMessage(words::W message);
    void FocusOn(WelcomeFocus field);
    void BuildRows(const DialogLook& look);
    void BuildButtons(const DialogLook& look);
    void BuildLanForm();
    void ChooseRole(LanRole role);
    void AddressEdited(const QString& typed);
    void PortEdited(const QString& typed);
    void ShowAddresses();
    // After the name and password passed: the address and port checks, then the start.
    void SubmitLan(const WelcomeResult& result);

    const WelcomeCheck check_;
    const int language_;
    const WelcomePlacement placement_;
    std::optional<LanWelcome> lan_;
    QString lastName_;
    std::optional<WelcomeResult> result_;

    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLabel* label4_ = nullptr;
    TQelCardsButton* button1_ = nullptr;
    TQelCardsButton* button2_ = nullptr;
    QLabel* picture_ = nullptr;

    LanRole role_ = LanRole::Server;
    QLabel* addressLabel_ = nullptr;
    QRadioButton* serverItem_ = nullptr;
    QRadioButton* clientItem_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    QLineEdit* portEdit_ = nullptr;
    QPushButton* addressesButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    std::array<QLineEdit*, kAddressBoxes> addressBoxes_ {};
};

} // namespace corvane::windows
