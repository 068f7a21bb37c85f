#include "TFormPassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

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
    const QString& lastName, int language, std::optional<QString> renameCurrentName, const DialogButtons& buttons)
{
    if (slot >= 1 && slot <= 5 && !member) {
        WelcomeResult nothing;
        nothing.lastName = lastName;
        return nothing;
    }
    TFormPassword window(slot, member, lastName, language, renameCurrentName, parent, buttons);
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

} // namespace corvane::windows
