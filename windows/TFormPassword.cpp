/*
 * Builds the welcome dialog, where a name and a password are entered and, when LAN settings are
 * given, a server or client role with an address and a port. The constructor lays out the rows,
 * the optional LAN form and the buttons from one WelcomePlacement chosen for the shown design,
 * then asks WelcomeCheck for the starting name, its editability and the focus. Enter in any edit
 * and the OK button both lead to Submit, which passes the three texts to WelcomeCheck. A passed
 * verdict either accepts the dialog or, in LAN mode, goes on through SubmitLan's address and port
 * checks and the caller's start callback. result_ stays empty until one of those paths accepts,
 * while valid address and port edits are written into the shared settings as they are typed.
 */
#include "TFormPassword.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "DialogAnimation.h"
#include "DialogOk.h"
#include "HashEdit.h"
#include "TextFit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

// Layout sizes for the rows, buttons and LAN form; every geometry below is absolute, so changing
// one value moves only the widgets that use it.
constexpr int kLabelFontHeight = 15;
constexpr int kButtonFontHeight = 20;
constexpr int kButtonWidth = 120;
constexpr int kButtonGap = 8;
constexpr int kEditWidth = 140;
constexpr int kLabelGap = 6;
constexpr int kMessageFontHeight = 16;
constexpr int kRoleBoxHeight = 60;
constexpr int kLanLabelWidth = 220;
constexpr int kBoxGap = 8;

// The offline form is used whenever no LAN settings are given; the same choice picks both the
// picture names and the placement, so the two stay in step.
WelcomeForm FormOf(const std::optional<LanWelcome>& lan)
{
    return lan ? WelcomeForm::Lan : WelcomeForm::Offline;
}

// A label whose text is written smaller rather than cut when a language's words are long.
QLabel* RowLabel(const QString& text, const QFont& font, const QRect& box, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The font is fitted to the box's size before setGeometry, so the box passed in must already
    // be the label's final geometry.
    label->setFont(FitText(font, text, box.size(), Wrap::OneLine));
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label->setGeometry(box);
    return label;
}

} // namespace

// Places the picture, the three edits with their labels, the LAN form, the message label and the two
// buttons under the header of the design shown.
TFormPassword::TFormPassword(int slot, const std::optional<storage::Member>& member, const QString& lastName,
    const DialogLook& look, std::optional<LanWelcome> lan, const std::optional<QString>& renameCurrentName,
    QWidget* parent, bool animate)
    : DesignedDialog(look, WelcomePictureNames(FormOf(lan)), kWelcomeHeaderLeft, parent)
    , check_(slot, member, look.language)
    , language_(look.language)
    , placement_(WelcomePlacementFor(frame().shown(), FormOf(lan)))
    , lan_(std::move(lan))
    , lastName_(lastName)
{
    const WelcomePlacement& at = placement_;
    setObjectName(QStringLiteral("TFormPassword"));
    setWindowTitle(WordText(W::Welcome, language_));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, windowTitle());
    // The design frame's text colours go into the window palette, which the row labels created
    // later inherit as child widgets.
    setPalette(frame().TextPalette(palette()));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("GPw"));
    // The picture takes the square at the left margin; BuildRows starts its labels at
    // kWelcomeMargin + kWelcomePictureSide + kWelcomeMargin so they clear it.
    picture_->setGeometry(kWelcomeMargin, at.pictureTop, kWelcomePictureSide, kWelcomePictureSide);
    PlayAnimation(QStringLiteral("GPw"), picture_, animate, AnimationRun::Loop);

    // Order matters: the start values below write to the edits that BuildRows creates, and
    // ChooseRole dereferences the radio buttons and address edit that BuildLanForm creates.
    BuildRows(look);
    if (lan_) BuildLanForm();
    BuildButtons(look);

    // WelcomeCheck decides the starting name, whether it may be changed, whether the repeat edit
    // is usable and which field gets focus, from the last name and, when renaming, the current
    // name.
    const WelcomeStart start = check_.Start(lastName, renameCurrentName);
    edit1_->setText(start.name);
    edit1_->setReadOnly(!start.nameEditable);
    edit3_->setEnabled(start.repeatEnabled);
    FocusOn(start.focus);

    // Enter in any of the three edits submits, exactly as OK does.
    for (QLineEdit* edit : {edit1_, edit2_, edit3_})
        connect(edit, &QLineEdit::returnPressed, this, &TFormPassword::Submit);
    // Server is the initial role; ChooseRole also fills the address edit for that role. The port
    // comes straight from the settings, so settings must point to a Settings whenever lan is
    // given.
    if (lan_) {
        ChooseRole(LanRole::Server);
        portEdit_->setText(QString::fromStdString(lan_->settings->port));
    }
}

// Delegates with a DialogLook built from 1, the language and the buttons with its other members
// left empty, and without a LAN form; animate keeps its default.
TFormPassword::TFormPassword(int slot, const std::optional<storage::Member>& member, const QString& lastName,
    int language, const std::optional<QString>& renameCurrentName, QWidget* parent, const DialogButtons& buttons)
    : TFormPassword(slot, member, lastName, DialogLook {1, language, {}, {}, buttons, {}}, std::nullopt,
        renameCurrentName, parent)
{
}

// Creates the name edit, the two HashEdit password edits and the message label, which showEvent
// hides until a verdict needs it.
void TFormPassword::BuildRows(const DialogLook& look)
{
    const WelcomePlacement& at = placement_;
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setMaxLength(kNameLength);
    edit2_ = new HashEdit(this);
    edit2_->setObjectName(QStringLiteral("Edit2"));
    edit2_->setMaxLength(kPasswordLength);
    edit3_ = new HashEdit(this);
    edit3_->setObjectName(QStringLiteral("Edit3"));
    edit3_->setMaxLength(kPasswordLength);

    const QFont labelFont = StyleFont(look.serif, kLabelFontHeight, look.serifPercent, true);
    const int labelLeft = kWelcomeMargin + kWelcomePictureSide + kWelcomeMargin;
    // Edits are right-aligned at kEditWidth; for example, if clientWidth were 400 and
    // kWelcomeMargin 10, editLeft would be 400 - 10 - 140 = 250, and each label would end
    // kLabelGap = 6 pixels before it.
    const int editLeft = at.clientWidth - kWelcomeMargin - kEditWidth;
    // The array's order is the top-to-bottom order of the rows: name, password, repeat.
    const std::pair<W, QLineEdit*> rows[] = {
        {W::EnterYourName, edit1_}, {W::EnterYourPassword, edit2_}, {W::PasswordAgain, edit3_}};
    int top = at.rowsTop;
    for (const auto& [word, edit] : rows) {
        RowLabel(WordText(word, language_), labelFont,
            QRect(labelLeft, top, editLeft - kLabelGap - labelLeft, kWelcomeRowHeight), this);
        edit->setGeometry(editLeft, top, kEditWidth, kWelcomeRowHeight);
        top += kWelcomeRowStep;
    }

    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    // The message label takes a fixed pixel size and its own red text instead of the design
    // palette, and spans the whole width between the margins.
    QFont messageFont = label4_->font();
    messageFont.setPixelSize(kMessageFontHeight);
    label4_->setFont(messageFont);
    QPalette messagePalette = label4_->palette();
    messagePalette.setColor(QPalette::WindowText, Qt::red);
    label4_->setPalette(messagePalette);
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setGeometry(
        kWelcomeMargin, at.messageTop, at.clientWidth - 2 * kWelcomeMargin, kWelcomeMessageHeight);
}

void TFormPassword::BuildButtons(const DialogLook& look)
{
    const WelcomePlacement& at = placement_;
    // MakeOkButton's own accept connection is removed on the next line, so OK can only close the
    // window through Submit.
    button1_ = MakeOkButton(this, look, kButtonFontHeight, at.design);
    // OK runs the checks first; a passed check closes the window itself.
    disconnect(button1_, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel uses the card scheme on purple designs and the red scheme on the others, and copies
    // OK's font so both buttons match.
    button2_ = MakeDialogButton(WordText(W::Cancel, language_), look.buttons, this,
        frame().purple() ? TColorSB::DCards : TColorSB::DRed);
    button2_->setObjectName(QStringLiteral("Button2"));
    button2_->SetFontColour(frame().colours().button);
    button2_->setFont(button1_->font());
    // The pair is centred: with a client width of 400, left = (400 - 240 - 8) / 2 = 76, so OK
    // spans 76 to 196 and Cancel 204 to 324.
    const int left = (at.clientWidth - 2 * kButtonWidth - kButtonGap) / 2;
    int x = left;
    for (TQelCardsButton* button : {button1_, button2_}) {
        // Enter belongs to the edits; a default button would run OK a second time.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setGeometry(x, at.buttonTop, kButtonWidth, kWelcomeButtonHeight);
        x += kButtonWidth + kButtonGap;
    }
    connect(button1_, &QPushButton::clicked, this, &TFormPassword::Submit);
    // Cancel rejects without touching result_, so Result then reports no start.
    connect(button2_, &QPushButton::clicked, this, &QDialog::reject);
}

WelcomeResult TFormPassword::Open(QWidget* parent, int slot, const std::optional<storage::Member>& member,
    const QString& lastName, const DialogLook& look, std::optional<QString> renameCurrentName, bool animate,
    const std::function<void()>& designLost)
{
    // For slots 1 to 5 without a member no window is built, and the result carries only the last
    // name.
    if (slot >= 1 && slot <= 5 && !member) {
        WelcomeResult nothing;
        nothing.lastName = lastName;
        return nothing;
    }
    // Open always shows the offline form; LAN windows are built through the constructor directly.
    TFormPassword window(slot, member, lastName, look, std::nullopt, renameCurrentName, parent, animate);
    window.exec();
    // designLost runs after the window closes, and only when the design fell back and a callback
    // was given.
    if (window.DesignFellBack() && designLost) designLost();
    return window.Result();
}

WelcomeResult TFormPassword::Result() const
{
    // An unaccepted window yields a default WelcomeResult; lastName_ overwrites its lastName
    // either way, so a name recorded by a failed Submit before Cancel is still returned.
    WelcomeResult result = result_.value_or(WelcomeResult {});
    result.lastName = lastName_;
    return result;
}

void TFormPassword::showEvent(QShowEvent* event)
{
    // The message label is hidden each time the window is shown, so no message is visible before
    // the first Submit.
    label4_->hide();
    DesignedDialog::showEvent(event);
}

// Applies the verdict of the checks: a message keeps the window open, a result closes it with the start set.
void TFormPassword::Submit()
{
    // The verdict may carry a last name even when the check fails, so lastName_ is updated before
    // any branch returns.
    const WelcomeVerdict verdict = check_.Submit(edit1_->text(), edit2_->text(), edit3_->text());
    if (verdict.lastName) lastName_ = *verdict.lastName;
    // In LAN mode a passed name check is not final: SubmitLan still checks the address and port
    // and may keep the window open.
    if (verdict.result && lan_) {
        SubmitLan(*verdict.result);
        return;
    }
    if (verdict.result) {
        result_ = verdict.result;
        accept();
        return;
    }
    // A failed verdict leaves the window open; the message is shown only when the verdict has one,
    // and focus always moves.
    if (verdict.message) ShowMessage(*verdict.message);
    FocusOn(verdict.focus);
}

void TFormPassword::ShowMessage(W message)
{
    // Replaces any earlier message; the label then stays visible until the window is shown again.
    label4_->setText(WordText(message, language_));
    label4_->show();
}

void TFormPassword::FocusOn(WelcomeFocus field)
{
    (field == WelcomeFocus::Name ? edit1_ : edit2_)->setFocus();
}

// The role choice, the address and port rows, the own-address button with the router help, and the
// boxes the own addresses are listed in.
void TFormPassword::BuildLanForm()
{
    const WelcomePlacement& at = placement_;
    // Width between the two margins, shared by the role box, the button row and the address grid.
    const int width = at.clientWidth - 2 * kWelcomeMargin;
    int top = at.lanTop;

    auto* roles = new QGroupBox(WordText(W::ServerClient, language_), this);
    roles->setObjectName(QStringLiteral("RadioGroup1"));
    roles->setGeometry(kWelcomeMargin, top, width, kRoleBoxHeight);
    serverItem_ = new QRadioButton(WordText(W::ServerCreatesGame, language_), roles);
    serverItem_->setObjectName(QStringLiteral("ServerItem"));
    clientItem_ = new QRadioButton(WordText(W::ClientEntersGame, language_), roles);
    clientItem_->setObjectName(QStringLiteral("ClientItem"));
    constexpr int itemHeight = 20;
    // The radio buttons are children of the group box, so their coordinates are relative to it,
    // one item height apart.
    serverItem_->setGeometry(kBoxGap, 18, width - 2 * kBoxGap, itemHeight);
    clientItem_->setGeometry(kBoxGap, 18 + itemHeight, width - 2 * kBoxGap, itemHeight);
    top += kRoleBoxHeight + kBoxGap;

    // Address and port edits start after a fixed label column and stretch to the right margin.
    const int editLeft = kWelcomeMargin + kLanLabelWidth + kLabelGap;
    const int editWidth = at.clientWidth - kWelcomeMargin - editLeft;
    // addressLabel_ is kept so ChooseRole can enable and disable it with the address edit; the
    // port label is not kept.
    addressLabel_ = RowLabel(WordText(W::EnterServerIp, language_), font(),
        QRect(kWelcomeMargin, top, kLanLabelWidth, kWelcomeRowHeight), this);
    addressEdit_ = new QLineEdit(this);
    addressEdit_->setObjectName(QStringLiteral("AddressEdit"));
    addressEdit_->setMaxLength(15);
    addressEdit_->setGeometry(editLeft, top, editWidth, kWelcomeRowHeight);
    top += kWelcomeRowStep;
    RowLabel(WordText(W::EnterServerPort, language_), font(),
        QRect(kWelcomeMargin, top, kLanLabelWidth, kWelcomeRowHeight), this);
    portEdit_ = new QLineEdit(this);
    portEdit_->setObjectName(QStringLiteral("PortEdit"));
    portEdit_->setMaxLength(5);
    portEdit_->setGeometry(editLeft, top, editWidth, kWelcomeRowHeight);
    top += kWelcomeRowStep;

    constexpr int buttonHeight = 26;
    addressesButton_ = new QPushButton(WordText(W::ReceiveIpAddresses, language_), this);
    addressesButton_->setObjectName(QStringLiteral("AddressesButton"));
    addressesButton_->setAutoDefault(false);
    // The addresses button stops short of the square help button and one gap before it.
    addressesButton_->setGeometry(kWelcomeMargin, top, width - buttonHeight - kBoxGap, buttonHeight);
    helpButton_ = new QPushButton(QStringLiteral("?"), this);
    helpButton_->setObjectName(QStringLiteral("HelpButton"));
    helpButton_->setAutoDefault(false);
    helpButton_->setGeometry(at.clientWidth - kWelcomeMargin - buttonHeight, top, buttonHeight, buttonHeight);
    top += buttonHeight + kBoxGap;

    // Boxes form a grid three across: box index i goes to column i % 3 and row i / 3, so index 3
    // starts the second row, kWelcomeRowHeight + 4 below the first.
    const int boxWidth = (width - 2 * kBoxGap) / 3;
    for (int i = 0; i < kAddressBoxes; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("AddressBox%1").arg(i + 1));
        // Read-only because only ShowAddresses writes to them.
        box->setReadOnly(true);
        box->setGeometry(kWelcomeMargin + (i % 3) * (boxWidth + kBoxGap), top + (i / 3) * (kWelcomeRowHeight + 4),
            boxWidth, kWelcomeRowHeight);
        addressBoxes_[i] = box;
    }

    connect(serverItem_, &QRadioButton::clicked, this, [this] { ChooseRole(LanRole::Server); });
    connect(clientItem_, &QRadioButton::clicked, this, [this] { ChooseRole(LanRole::Client); });
    // textEdited fires only on typing, not on the setText calls in ChooseRole and the edit
    // handlers, so those handlers do not trigger themselves.
    connect(addressEdit_, &QLineEdit::textEdited, this, &TFormPassword::AddressEdited);
    connect(portEdit_, &QLineEdit::textEdited, this, &TFormPassword::PortEdited);
    // Enter in the address or port edit submits the whole form, name and password included.
    for (QLineEdit* edit : {addressEdit_, portEdit_})
        connect(edit, &QLineEdit::returnPressed, this, &TFormPassword::Submit);
    connect(addressesButton_, &QPushButton::clicked, this, &TFormPassword::ShowAddresses);
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        // With no help callback the button does nothing.
        if (lan_->help) lan_->help();
    });
}

void TFormPassword::ChooseRole(LanRole role)
{
    role_ = role;
    (role == LanRole::Server ? serverItem_ : clientItem_)->setChecked(true);
    const bool client = role == LanRole::Client;
    addressEdit_->setEnabled(client);
    addressLabel_->setEnabled(client);
    // The address text is replaced on every role change, so anything typed but not stored is lost.
    addressEdit_->setText(LanEntryCheck::AddressFor(role, lan_->settings->hostAddress));
}

void TFormPassword::AddressEdited(const QString& typed)
{
    // LanEntryCheck returns the text to show and, for a value worth keeping, what to store.
    const LanEdit edit = LanEntryCheck::AddressEdited(typed, role_, lan_->settings->hostAddress);
    // The edit is rewritten only when the shown text differs, because setText moves the cursor to
    // the end of the line.
    if (edit.shown != typed) addressEdit_->setText(edit.shown);
    // The settings change as soon as a valid value is typed, before OK is pressed and even if the
    // window is cancelled.
    if (edit.store) lan_->settings->hostAddress = *edit.store;
}

void TFormPassword::PortEdited(const QString& typed)
{
    // Same pattern as the address, checked against the saved port.
    const LanEdit edit = LanEntryCheck::PortEdited(typed, lan_->settings->port);
    if (edit.shown != typed) portEdit_->setText(edit.shown);
    if (edit.store) lan_->settings->port = *edit.store;
}

void TFormPassword::ShowAddresses()
{
    // Without an addresses callback every box is cleared.
    const std::vector<AddressBox> boxes = lan_->addresses ? lan_->addresses() : std::vector<AddressBox> {};
    for (int i = 0; i < kAddressBoxes; ++i) {
        // Boxes past the returned list are cleared and entries past kAddressBoxes are not shown;
        // two addresses fill the first two boxes and blank the rest.
        const bool filled = i < static_cast<int>(boxes.size());
        addressBoxes_[i]->setText(filled ? boxes[i].address : QString());
        addressBoxes_[i]->setToolTip(filled ? boxes[i].hint : QString());
    }
}

void TFormPassword::SubmitLan(const WelcomeResult& result)
{
    // The role and both texts are checked again at OK, whatever the edit handlers stored.
    const LanVerdict verdict = LanEntryCheck::Submit(role_, addressEdit_->text(), portEdit_->text());
    // A failed check keeps the window open with the message and focus on the field the verdict
    // names.
    if (verdict.message) {
        ShowMessage(*verdict.message);
        (verdict.focus == LanFocus::Address ? addressEdit_ : portEdit_)->setFocus();
        return;
    }
    // Only a client stores the target address; a server keeps the saved host address, while the
    // typed port is stored for both roles.
    if (verdict.target->role == LanRole::Client) lan_->settings->hostAddress = verdict.target->address;
    lan_->settings->port = portEdit_->text().toStdString();
    // Without a start callback the answer is Stay, so the window remains open with no message;
    // only Start sets result_ and accepts, and PortBusy sends the user back to the port.
    switch (lan_->start ? lan_->start(result, *verdict.target) : LanStartAnswer::Stay) {
    case LanStartAnswer::Start:
        result_ = result;
        accept();
        break;
    case LanStartAnswer::PortBusy:
        ShowMessage(W::IncorrectPort);
        portEdit_->setFocus();
        break;
    case LanStartAnswer::Stay:
        break;
    }
}

} // namespace corvane::windows
