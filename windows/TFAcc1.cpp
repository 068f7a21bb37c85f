/*
 * Builds the modal account dialog with an account tab and a points tab. Refresh keeps every
 * button, edit and label in step with the account state, and each edit, box and action calls it
 * again. The edits pass through CheckAccountField and PlanAccountTab to decide what is enabled.
 * The actions (log in or out, create, save or delete the login, the rating choice, a transfer) go
 * to AccountWork, followed by a Refresh. The country list is refilled per continent, and
 * ShowAccount copies a signed-in member's fields into the edits.
 */
#include "TFAcc1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

#include "AccountPicture.h"
#include "BodyPlacement.h"
#include "CharFilter.h"
#include "CountryBox.h"
#include "DialogOk.h"
#include "TFAcc2.h"
#include "WordText.h"
#include "storage/Countries.h"

namespace corvane::windows {

using online::AccountState;
using words::W;

namespace {

constexpr int kFontHeight = 15;
constexpr int kButtonFontHeight = 16;
// The client width sets both the tab widget's width, 8 pixels in from each side, and the header
// picture's offset given to DesignedDialog.
constexpr int kClientWidth = 690;
constexpr int kBodyHeight = 404;
constexpr int kButtonHeight = 40;


QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// A placeholder "#" of the service shows as nothing.
QString Shown(const std::string& field)
{
    return field == "#" ? QString() : FromUtf8(field);
}

QLineEdit* AccountEdit(AccountField field, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Typed text is capped at the field's longest allowed length, and only characters the field
    // allows get through. The validator is parented to the edit, so it is deleted with it.
    edit->setMaxLength(LongestAccountField(field));
    edit->setValidator(new CharFilter([field](QChar ch) { return AccountCharAllowed(field, ch); }, edit));
    return edit;
}

} // namespace

TFAcc1::TFAcc1(AccountWork& work, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, DialogPictureNames(QStringLiteral("Account"), QStringLiteral("GFormAcc"), kBodyHeaderWidth),
          (kClientWidth - kBodyHeaderWidth) / 2, parent)
    , work_(work)
    , look_(look)
{
    // BodyPlacementFor takes the design the base dialog's frame shows, so it can only be asked
    // once the base is constructed. Its tops and sizes place the tabs and the OK button.
    const BodyPlacement at = BodyPlacementFor(frame().shown(), kClientWidth, kBodyHeight, kButtonHeight);
    setObjectName(QStringLiteral("TFAcc1"));
    setWindowTitle(Text(W::MyAccount));
    setModal(true);
    setFont(StyleFont(look.serif, kFontHeight, look.serifPercent, false));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, Text(W::MyAccount));

    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(8, at.bodyTop, kClientWidth - 16, kBodyHeight);
    tabs_->addTab(BuildAccountTab(), Text(W::MyAccount));
    tabs_->addTab(BuildPointsTab(), Text(W::Qels));
    auto* ok = MakeOkButton(this, look, kButtonFontHeight, at.design);
    ok->setGeometry(kClientWidth - 136, at.buttonTop, 120, kButtonHeight);

    // ShowAccount fills the edits first, so the plan starts from the member's data. Refresh is
    // then called once more, because when signed out no edit changed and nothing else would set
    // the enabled states.
    ShowAccount();
    Refresh();
}

bool TFAcc1::Show(QWidget* parent, AccountWork& work, const DialogLook& look)
{
    // The window lives only for the exec call; its fallback flag is read before it is destroyed.
    TFAcc1 window(work, look, parent);
    window.exec();
    return window.DesignFellBack();
}

QString TFAcc1::Text(W entry) const
{
    return WordText(entry, look_.language);
}

QWidget* TFAcc1::BuildAccountTab()
{
    auto* page = new QWidget(tabs_);
    auto* left = new QVBoxLayout;
    picture_ = new QLabel(page);
    picture_->setFixedSize(150, 180);
    star_ = new QLabel(page);
    star_->setFixedSize(32, 32);
    members_ = new QLabel(page);
    members_->setWordWrap(true);
    profile_ = MakeDialogButton(Text(W::AboutMe), look_.buttons, page);
    profile_->setObjectName(QStringLiteral("Profile"));
    left->addWidget(picture_);
    left->addWidget(star_);
    left->addWidget(members_);
    left->addWidget(profile_);
    left->addStretch();

    nick_ = AccountEdit(AccountField::Nick, page);
    password_ = AccountEdit(AccountField::Password, page);
    city_ = AccountEdit(AccountField::City, page);
    email_ = AccountEdit(AccountField::EMail, page);
    continent_ = new QComboBox(page);
    FillContinents(*continent_, look_.language);
    country_ = new QComboBox(page);
    sex_ = new QComboBox(page);
    sex_->addItem(Text(W::Man), QStringLiteral("M"));
    sex_->addItem(Text(W::Woman), QStringLiteral("F"));
    hidePassword_ = new QCheckBox(Text(W::HidePassword), page);
    hidePassword_->setChecked(true);
    globalRating_ = new QCheckBox(Text(W::PlayGlobalRating), page);
    // Checked unless the state is LocalResults. It is set before the toggled connection is made,
    // so opening the window does not call ChooseRating.
    globalRating_->setChecked(work_.Account().state != AccountState::LocalResults);

    auto* heading = new QLabel(Text(W::YourAccountInformation), page);
    QFont bold = font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* form = new QGridLayout;
    form->addWidget(heading, 0, 0, 1, 3);
    const std::pair<W, QWidget*> rows[] = {{W::NickAccount, nick_},  {W::Password, password_},
                                           {W::CityAccount, city_},  {W::CountryAccount, continent_},
                                           {W::SexAccount, sex_},     {W::YourEmail, email_}};
    int row = 1;
    for (const auto& [word, edit] : rows) {
        form->addWidget(new QLabel(Text(word), page), row, 0);
        form->addWidget(edit, row, 1, 1, edit == continent_ ? 1 : 2);
        ++row;
    }
    // Row 4 is the continent's row (heading at 0, then nick, password, city). Its box spans one
    // column, so the country box sits beside it in column 2.
    form->addWidget(country_, 4, 2);
    // The loop leaves row at 7, so the two check boxes take rows 7 and 8.
    form->addWidget(hidePassword_, row++, 0, 1, 3);
    form->addWidget(globalRating_, row++, 0, 1, 3);

    create_ = MakeDialogButton(Text(W::CreateAccount), look_.buttons, page);
    login_ = MakeDialogButton(Text(W::LoginToAccount), look_.buttons, page);
    save_ = MakeDialogButton(Text(W::Save), look_.buttons, page);
    delete_ = MakeDialogButton(Text(W::Delete), look_.buttons, page);
    auto* buttons = new QGridLayout;
    buttons->addWidget(create_, 0, 0);
    buttons->addWidget(login_, 0, 1);
    buttons->addWidget(save_, 1, 0);
    buttons->addWidget(delete_, 1, 1);
    for (QPushButton* button : {create_, login_, save_, delete_, profile_}) button->setMinimumHeight(34);

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // Called directly, since the continent signal is not yet connected. Index 0 fills the list of
    // the first continent.
    FillCountries(0);
    for (QLineEdit* edit : {nick_, password_, city_, email_})
        connect(edit, &QLineEdit::textChanged, this, &TFAcc1::Refresh);
    connect(continent_, &QComboBox::currentIndexChanged, this, &TFAcc1::FillCountries);
    connect(sex_, &QComboBox::currentIndexChanged, this, &TFAcc1::Refresh);
    connect(hidePassword_, &QCheckBox::toggled, this, &TFAcc1::Refresh);
    // A tick tells AccountWork the rating choice at once, before the window refreshes.
    connect(globalRating_, &QCheckBox::toggled, this, [this] {
        work_.ChooseRating(Rating());
        Refresh();
    });
    connect(login_, &QPushButton::clicked, this, &TFAcc1::LogInOrOut);
    connect(create_, &QPushButton::clicked, this, &TFAcc1::CreateAccount);
    // A failed save is reported; Refresh then shows whether a login is stored, which is what
    // enables Delete.
    connect(save_, &QPushButton::clicked, this, [this] {
        if (!work_.SaveLogin()) work_.Tell(W::CantSaveOptions);
        Refresh();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        work_.DeleteLogin();
        Refresh();
    });
    // Opens the profile dialog modally over this one; Refresh enables the button only while signed
    // in.
    connect(profile_, &QPushButton::clicked, this, [this] { TFAcc2::Show(this, work_, look_); });
    return page;
}

QWidget* TFAcc1::BuildPointsTab()
{
    auto* page = new QWidget(tabs_);
    balance_ = new QLabel(page);
    QFont large = font();
    // Half as large again: a 15-pixel font gives 22 pixels after integer division.
    large.setPixelSize(font().pixelSize() * 3 / 2);
    large.setBold(true);
    balance_->setFont(large);
    auto* heading = new QLabel(Text(W::TransferQels), page);
    heading->setFont(large);
    member_ = AccountEdit(AccountField::Nick, page);
    amount_ = new QLineEdit(page);
    // Nine digits at most keeps any typed amount, up to 999999999, within an int.
    amount_->setMaxLength(9);
    amount_->setValidator(new CharFilter([](QChar ch) { return ch.isDigit(); }, amount_));
    transfer_ = MakeDialogButton(Text(W::Transfer), look_.buttons, page);
    transfer_->setMinimumHeight(34);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(balance_);
    layout->addSpacing(12);
    layout->addWidget(heading);
    auto* memberLabel = new QLabel(Text(W::TransferToNick), page);
    memberLabel->setWordWrap(true);
    layout->addWidget(memberLabel);
    layout->addWidget(member_);
    layout->addWidget(new QLabel(Text(W::TransferAmount), page));
    layout->addWidget(amount_);
    layout->addWidget(transfer_, 0, Qt::AlignLeft);
    layout->addStretch();

    connect(transfer_, &QPushButton::clicked, this, &TFAcc1::TransferQels);
    connect(member_, &QLineEdit::textChanged, this, &TFAcc1::Refresh);
    // The index matches the Tab enum only because the account tab is added first and the points
    // tab second; ShowTab relies on the same order.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // The balance is read afresh whenever the points are looked at.
        if (index == static_cast<int>(Tab::Points) && work_.Account().state != AccountState::SignedOut)
            work_.ReadBalance();
        Refresh();
    });
    return page;
}

void TFAcc1::FillCountries(int continentIndex)
{
    // The combo index is clamped to 0-5 and shifted to continents 1-6. An emptied box's -1 becomes
    // continent 1, and an index of 9 becomes 6.
    const auto continent = static_cast<storage::Continent>(std::clamp(continentIndex, 0, 5) + 1);
    windows::FillCountries(*country_, continent, look_.language, true);
    // Russia is the country every new account starts from.
    country_->setCurrentIndex(continent == storage::Continent::Europe && country_->count() > 1 ? 1 : 0);
}

void TFAcc1::ShowAccount()
{
    const online::ClubAccount& account = work_.Account();
    // Signed out, the edits keep what was typed, so a failed login does not wipe them.
    if (account.state == AccountState::SignedOut) return;
    const online::TQelUser& user = account.user;
    nick_->setText(Shown(user.Nick));
    password_->setText(Shown(user.Pw));
    city_->setText(Shown(user.City));
    email_->setText(Shown(user.EMail));
    // Only "F" selects the second item; any other value, "#" included, shows as man.
    sex_->setCurrentIndex(user.Sex == "F" ? 1 : 0);
    if (const auto code = storage::Countries::Parse(user.Country2)) {
        // The continent must be set first: its change refills the country list and resets the
        // choice, which would discard a country index set before it.
        continent_->setCurrentIndex(static_cast<int>(code->continent) - 1);
        country_->setCurrentIndex(code->number);
    }
}

AccountTabPlan TFAcc1::Plan() const
{
    // The verdicts come from the current edit texts, and the state from AccountWork; the plan
    // decides which buttons and edits are on.
    const AccountEntries entries{CheckAccountField(AccountField::Nick, nick_->text()),
                                 CheckAccountField(AccountField::Password, password_->text()),
                                 CheckAccountField(AccountField::City, city_->text()),
                                 CheckAccountField(AccountField::EMail, email_->text())};
    return PlanAccountTab(work_.Account().state, entries);
}

QImage TFAcc1::PictureShown() const
{
    return picture_->pixmap().toImage();
}

void TFAcc1::Refresh()
{
    const AccountTabPlan plan = Plan();
    const online::ClubAccount& account = work_.Account();
    const bool loggedIn = account.state != AccountState::SignedOut;
    create_->setEnabled(plan.createEnabled);
    login_->setEnabled(plan.loginEnabled);
    login_->setText(Text(plan.loginCaption));
    save_->setEnabled(plan.saveEnabled);
    delete_->setEnabled(work_.LoginSaved());
    profile_->setEnabled(loggedIn);
    // The explicit list type is needed because the widgets are of different classes.
    for (QWidget* edit : std::initializer_list<QWidget*>{nick_, password_, city_, email_, continent_, country_, sex_})
        edit->setEnabled(plan.editsEnabled);
    password_->setEchoMode(hidePassword_->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
    star_->setPixmap(QPixmap(QStringLiteral(":/images/") + plan.star));
    members_->setText(MembersText(look_.language, work_.Members()));
    const QString sex = loggedIn ? FromUtf8(account.user.Sex) : sex_->currentData().toString();
    // Decoded again only when the member, the picture or the stand-in changes, not at every key.
    const QString pictureKey = FromUtf8(account.user.Nick) + QLatin1Char('/') + sex + QLatin1Char('/') +
                               QString::number(loggedIn && account.hasPicture);
    // For a member nick N who is a man and has no picture, the key reads "N/M/0". Choosing woman
    // while signed out gives "N/F/0" and a fresh decode.
    if (pictureKey != pictureKey_) {
        pictureKey_ = pictureKey;
        picture_->setPixmap(QPixmap::fromImage(FramedAccountPicture(work_.Picture(), sex)));
    }

    // While signed out the balance shows "-". Otherwise it shows the user record's R04, the same
    // value TransferRefusal checks the amount against.
    balance_->setText(Text(W::Qels) + QStringLiteral(": ") +
                      (loggedIn ? QString::number(account.user.R04) : QStringLiteral("-")));
    member_->setEnabled(loggedIn);
    amount_->setEnabled(loggedIn);
    // Transfer stays off until the recipient passes the nick check; the amount is checked only on
    // click.
    transfer_->setEnabled(loggedIn && Valid(CheckAccountField(AccountField::Nick, member_->text())));
}

online::RatingChoice TFAcc1::Rating() const
{
    return globalRating_->isChecked() ? online::RatingChoice::Global : online::RatingChoice::Local;
}

void TFAcc1::LogInOrOut()
{
    if (work_.Account().state != AccountState::SignedOut) {
        work_.SignOut();
    } else if (work_.LogIn(nick_->text().toStdString(), password_->text().toStdString(), Rating())) {
        ShowAccount();
    } else {
        work_.Tell(W::LoginFailed);
    }
    // Runs after every branch, so the button caption switches between logging in and logging out.
    Refresh();
}

void TFAcc1::CreateAccount()
{
    online::TQelUser draft;
    draft.Nick = nick_->text().toStdString();
    draft.Pw = password_->text().toStdString();
    draft.City = city_->text().toStdString();
    // Country2 is the item data of the chosen country, and Country1 is the short name Countries
    // gives for that same value.
    draft.Country2 = country_->currentData().toString().toStdString();
    draft.Country1 = std::string(storage::Countries::ShortName(draft.Country2));
    draft.Sex = sex_->currentData().toString().toStdString();
    draft.EMail = email_->text().toStdString();
    const online::CreateOutcome outcome = work_.Create(draft, Rating());
    // The outcome message is shown whatever it is. ShowAccount then fills the edits only if the
    // account ended up signed in.
    work_.Tell(CreateMessage(outcome));
    ShowAccount();
    Refresh();
}

void TFAcc1::TransferQels()
{
    const int amount = TransferAmount(amount_->text());
    const QString member = member_->text();
    // An amount the balance refuses is reported before any question. Nothing is sent on a refusal
    // or a declined question, so no Refresh is needed then.
    if (const auto refusal = TransferRefusal(amount, work_.Account().user.R04)) {
        work_.Tell(*refusal);
        return;
    }
    if (!work_.Ask(TransferQuestion(look_.language, member, amount))) return;
    // The transfer result decides the message; Refresh then shows the balance held in the account
    // record.
    work_.Tell(TransferMessage(work_.Transfer(member.toStdString(), amount)));
    Refresh();
}

void TFAcc1::ShowTab(Tab tab)
{
    // Tab values 0 and 1 follow the order in which the constructor added the tabs.
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

} // namespace corvane::windows
