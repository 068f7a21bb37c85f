#include "TFormPassword.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "DialogOk.h"
#include "HashEdit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

TQelCardsButton* DialogButton(const QString& text, const DialogButtons& look, QWidget* parent)
{
    auto* button = MakeDialogButton(text, look, parent);
    // Enter belongs to the edits; a default button would run OK a second time.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Lays out the picture, the three edits with their labels, the message label and the two buttons.
TFormPassword::TFormPassword(int slot, const std::optional<storage::Member>& member, const QString& lastName,
    int language, const std::optional<QString>& renameCurrentName, QWidget* parent, const DialogButtons& look)
    : QDialog(parent)
    , check_(slot, member, language)
    , language_(language)
    , lastName_(lastName)
{
    setWindowTitle(WordText(W::Welcome, language));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("GPw"));
    picture->setFixedSize(64, 64);
    picture->setFrameShape(QFrame::StyledPanel);

    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setMaxLength(kNameLength);
    edit2_ = new HashEdit(this);
    edit2_->setObjectName(QStringLiteral("Edit2"));
    edit2_->setMaxLength(kPasswordLength);
    edit3_ = new HashEdit(this);
    edit3_->setObjectName(QStringLiteral("Edit3"));
    edit3_->setMaxLength(kPasswordLength);

    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    QFont messageFont = label4_->font();
    messageFont.setPixelSize(16);
    label4_->setFont(messageFont);
    QPalette messagePalette = label4_->palette();
    messagePalette.setColor(QPalette::WindowText, Qt::red);
    label4_->setPalette(messagePalette);
    QSizePolicy keepRoom = label4_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    label4_->setSizePolicy(keepRoom);

    button1_ = DialogButton(WordText(W::Ok, language), look, this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_ = DialogButton(WordText(W::Cancel, language), look, this);
    button2_->setObjectName(QStringLiteral("Button2"));

    auto* grid = new QGridLayout;
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(WordText(W::EnterYourName, language), this), 0, 1);
    grid->addWidget(edit1_, 0, 2);
    grid->addWidget(new QLabel(WordText(W::EnterYourPassword, language), this), 1, 1);
    grid->addWidget(edit2_, 1, 2);
    grid->addWidget(new QLabel(WordText(W::PasswordAgain, language), this), 2, 1);
    grid->addWidget(edit3_, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button1_);
    buttons->addWidget(button2_);

    auto* column = new QVBoxLayout(this);
    column_ = column;
    column->addLayout(grid);
    column->addWidget(label4_);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    const WelcomeStart start = check_.Start(lastName, renameCurrentName);
    edit1_->setText(start.name);
    edit1_->setReadOnly(!start.nameEditable);
    edit3_->setEnabled(start.repeatEnabled);
    FocusOn(start.focus);

    for (QLineEdit* edit : {edit1_, edit2_, edit3_})
        connect(edit, &QLineEdit::returnPressed, this, &TFormPassword::Submit);
    connect(button1_, &QPushButton::clicked, this, &TFormPassword::Submit);
    connect(button2_, &QPushButton::clicked, this, &QDialog::reject);
}

WelcomeResult TFormPassword::Open(QWidget* parent, int slot, const std::optional<storage::Member>& member,
    const QString& lastName, int language, std::optional<QString> renameCurrentName, const DialogButtons& buttons,
    DialogDesign design)
{
    if (slot >= 1 && slot <= 5 && !member) {
        WelcomeResult nothing;
        nothing.lastName = lastName;
        return nothing;
    }
    TFormPassword window(slot, member, lastName, language, renameCurrentName, parent, buttons);
    window.WearDesign(design);
    window.exec();
    return window.Result();
}

WelcomeResult TFormPassword::Result() const
{
    WelcomeResult result = result_.value_or(WelcomeResult {});
    result.lastName = lastName_;
    return result;
}

void TFormPassword::showEvent(QShowEvent* event)
{
    label4_->hide();
    QDialog::showEvent(event);
}

// Applies the verdict of the checks: a message keeps the window open, a result closes it with the start set.
void TFormPassword::Submit()
{
    const WelcomeVerdict verdict = check_.Submit(edit1_->text(), edit2_->text(), edit3_->text());
    if (verdict.lastName) lastName_ = *verdict.lastName;
    if (verdict.result && lan_) {
        SubmitLan(*verdict.result);
        return;
    }
    if (verdict.result) {
        result_ = verdict.result;
        accept();
        return;
    }
    if (verdict.message) ShowMessage(*verdict.message);
    FocusOn(verdict.focus);
}

void TFormPassword::ShowMessage(W message)
{
    label4_->setText(WordText(message, language_));
    label4_->show();
}

void TFormPassword::FocusOn(WelcomeFocus field)
{
    (field == WelcomeFocus::Name ? edit1_ : edit2_)->setFocus();
}

void TFormPassword::WearDesign(DialogDesign design)
{
    const DialogColours colours = ColoursFor(design);
    setPalette(WearColours(this, colours));
    for (TQelCardsButton* button : {button1_, button2_}) {
        button->SetColorSB(design == DialogDesign::Purple ? TColorSB::DCards : TColorSB::DRed);
        button->SetFontColour(colours.button);
    }
}

void TFormPassword::SetLan(LanWelcome lan)
{
    lan_ = std::move(lan);
    // Above the message label, so that a refused address is told right under the fields.
    column_->insertWidget(1, BuildLanForm());
    ChooseRole(LanRole::Server);
    portEdit_->setText(QString::fromStdString(lan_->settings->port));
}

QWidget* TFormPassword::BuildLanForm()
{
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* roles = new QGroupBox(WordText(W::ServerClient, language_), form);
    roles->setObjectName(QStringLiteral("RadioGroup1"));
    serverItem_ = new QRadioButton(WordText(W::ServerCreatesGame, language_), roles);
    serverItem_->setObjectName(QStringLiteral("ServerItem"));
    clientItem_ = new QRadioButton(WordText(W::ClientEntersGame, language_), roles);
    clientItem_->setObjectName(QStringLiteral("ClientItem"));
    auto* roleColumn = new QVBoxLayout(roles);
    roleColumn->addWidget(serverItem_);
    roleColumn->addWidget(clientItem_);
    grid->addWidget(roles, 0, 0, 1, 3);

    addressLabel_ = new QLabel(WordText(W::EnterServerIp, language_), form);
    addressEdit_ = new QLineEdit(form);
    addressEdit_->setObjectName(QStringLiteral("AddressEdit"));
    addressEdit_->setMaxLength(15);
    grid->addWidget(addressLabel_, 1, 0);
    grid->addWidget(addressEdit_, 1, 1, 1, 2);
    portEdit_ = new QLineEdit(form);
    portEdit_->setObjectName(QStringLiteral("PortEdit"));
    portEdit_->setMaxLength(5);
    grid->addWidget(new QLabel(WordText(W::EnterServerPort, language_), form), 2, 0);
    grid->addWidget(portEdit_, 2, 1, 1, 2);

    addressesButton_ = new QPushButton(WordText(W::ReceiveIpAddresses, language_), form);
    addressesButton_->setObjectName(QStringLiteral("AddressesButton"));
    addressesButton_->setAutoDefault(false);
    helpButton_ = new QPushButton(QStringLiteral("?"), form);
    helpButton_->setObjectName(QStringLiteral("HelpButton"));
    helpButton_->setAutoDefault(false);
    helpButton_->setFixedWidth(helpButton_->sizeHint().height() + 8);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(addressesButton_, 1);
    buttonRow->addWidget(helpButton_);
    grid->addLayout(buttonRow, 3, 0, 1, 3);

    for (int i = 0; i < kAddressBoxes; ++i) {
        auto* box = new QLineEdit(form);
        box->setObjectName(QStringLiteral("AddressBox%1").arg(i + 1));
        box->setReadOnly(true);
        grid->addWidget(box, 4 + i / 3, i % 3);
        addressBoxes_[i] = box;
    }

    connect(serverItem_, &QRadioButton::clicked, this, [this] { ChooseRole(LanRole::Server); });
    connect(clientItem_, &QRadioButton::clicked, this, [this] { ChooseRole(LanRole::Client); });
    connect(addressEdit_, &QLineEdit::textEdited, this, &TFormPassword::AddressEdited);
    connect(portEdit_, &QLineEdit::textEdited, this, &TFormPassword::PortEdited);
    for (QLineEdit* edit : {addressEdit_, portEdit_})
        connect(edit, &QLineEdit::returnPressed, this, &TFormPassword::Submit);
    connect(addressesButton_, &QPushButton::clicked, this, &TFormPassword::ShowAddresses);
    connect(helpButton_, &QPushButton::clicked, this, [this] {
        if (lan_->help) lan_->help();
    });
    return form;
}

void TFormPassword::ChooseRole(LanRole role)
{
    role_ = role;
    (role == LanRole::Server ? serverItem_ : clientItem_)->setChecked(true);
    const bool client = role == LanRole::Client;
    addressEdit_->setEnabled(client);
    addressLabel_->setEnabled(client);
    addressEdit_->setText(LanEntryCheck::AddressFor(role, lan_->settings->hostAddress));
}

void TFormPassword::AddressEdited(const QString& typed)
{
    const LanEdit edit = LanEntryCheck::AddressEdited(typed, role_, lan_->settings->hostAddress);
    if (edit.shown != typed) addressEdit_->setText(edit.shown);
    if (edit.store) lan_->settings->hostAddress = *edit.store;
}

void TFormPassword::PortEdited(const QString& typed)
{
    const LanEdit edit = LanEntryCheck::PortEdited(typed, lan_->settings->port);
    if (edit.shown != typed) portEdit_->setText(edit.shown);
    if (edit.store) lan_->settings->port = *edit.store;
}

void TFormPassword::ShowAddresses()
{
    const std::vector<AddressBox> boxes = lan_->addresses ? lan_->addresses() : std::vector<AddressBox> {};
    for (int i = 0; i < kAddressBoxes; ++i) {
        const bool filled = i < static_cast<int>(boxes.size());
        addressBoxes_[i]->setText(filled ? boxes[i].address : QString());
        addressBoxes_[i]->setToolTip(filled ? boxes[i].hint : QString());
    }
}

void TFormPassword::SubmitLan(const WelcomeResult& result)
{
    const LanVerdict verdict = LanEntryCheck::Submit(role_, addressEdit_->text(), portEdit_->text());
    if (verdict.message) {
        ShowMessage(*verdict.message);
        (verdict.focus == LanFocus::Address ? addressEdit_ : portEdit_)->setFocus();
        return;
    }
    if (verdict.target->role == LanRole::Client) lan_->settings->hostAddress = verdict.target->address;
    lan_->settings->port = portEdit_->text().toStdString();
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
