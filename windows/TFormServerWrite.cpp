/*
 * Builds the window shown after a completed cycle. It has three text lines (score, personal data
 * and a notice) above a WorldRowsView of the Windows cycle table, and Send, Passport and Ok
 * buttons below. All server work goes through ServerWriteActions: read fills the table on opening
 * and again after a successful write, write returns the place reached, and editPersonal replaces
 * the data shown. Send writes score_ and data_ as they stand when it runs, so a Passport edit made
 * before Send is what gets sent.
 */
#include "TFormServerWrite.h"

#include <QLabel>

#include "DialogButtons.h"
#include "DialogOk.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = WorldRowsView::kWindowWidth;
constexpr int kLineHeight = 28;
constexpr int kRowsHeight = WorldRowsView::kTableHeight;
constexpr int kButtonHeight = WorldRowsView::kButtonHeight;
// The body is three text lines of 28 pixels, an 8-pixel gap, then the table.
constexpr int kBodyHeight = 3 * kLineHeight + 8 + kRowsHeight;

} // namespace

// The write window reuses the read window's title and window pictures, and adds a fourth name,
// "GFormTopTenW".
TFormServerWrite::TFormServerWrite(
    int score, const PersonalData& data, const DialogLook& look, ServerWriteActions actions, QWidget* parent)
    : DesignedDialog(look,
          DialogPictureNames(WorldTopTenPictureNames().title, WorldTopTenPictureNames().window, kBodyHeaderWidth,
              QStringLiteral("GFormTopTenW")),
          (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kBodyHeight, kButtonHeight))
    , language_(look.language)
    , score_(score)
    , data_(data)
    , actions_(std::move(actions))
{
    const BodyPlacement& at = placement_;
    setWindowTitle(WordText(W::OnlineTopTen, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::TopTen, look.language));
    const QPalette text = frame().TextPalette(palette());
    const QFont font = StyleFont(look.serif, 14, look.serifPercent, false);
    // Line i sits at bodyTop + i * 28, so the notice (i = 2) sits at bodyTop + 56.
    const auto line = [&](int i) {
        auto* label = new QLabel(this);
        label->setFont(font);
        label->setPalette(text);
        label->setGeometry(12, at.bodyTop + i * kLineHeight, kWidth - 24, kLineHeight);
        return label;
    };
    scoreLabel_ = line(0);
    scoreLabel_->setFont(StyleFont(look.serif, 18, look.serifPercent, true));
    scoreLabel_->setText(WordText(W::YourScore, look.language) + QStringLiteral(": ") + QString::number(score));
    dataLabel_ = line(1);
    notice_ = line(2);
    // Red on the light designs; a lighter red on design 4's purple.
    notice_->setStyleSheet(frame().purple() ? QStringLiteral("color: #ff7070") : QStringLiteral("color: #c00000"));
    rows_ = new WorldRowsView(font, this);
    rows_->setGeometry(8, at.bodyTop + 3 * kLineHeight + 8, kWidth - 16, kRowsHeight);
    ShowData();
    // Place 0 marks no row, since nothing has been written yet.
    rows_->Show(PlanWorldTopTen(WorldTable::WindowsCycle,
        actions_.read ? actions_.read(WorldTable::WindowsCycle) : std::nullopt, 0, language_));

    // Three equal buttons fill the width with 8-pixel margins and gaps, so their left edges are at
    // 8, 16 + third and 24 + 2 * third.
    const int third = (kWidth - 32) / 3;
    auto* send = MakeDialogButton(WordText(W::Send, look.language), look.buttons, this);
    send->setObjectName(QStringLiteral("Button2"));
    send->setGeometry(8, at.buttonTop, third, kButtonHeight);
    connect(send, &QAbstractButton::clicked, this, [this] { Send(); });
    send_ = send;
    auto* passport = MakeDialogButton(WordText(W::Passport, look.language), look.buttons, this);
    passport->setObjectName(QStringLiteral("Button3"));
    passport->setGeometry(16 + third, at.buttonTop, third, kButtonHeight);
    connect(passport, &QAbstractButton::clicked, this, [this] {
        // Without an editPersonal action, Passport does nothing and the data stays as it was.
        if (!actions_.editPersonal) return;
        data_ = actions_.editPersonal();
        ShowData();
    });
    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry(24 + 2 * third, at.buttonTop, third, kButtonHeight);
}

void TFormServerWrite::ShowData()
{
    // Any sex value other than "W" is shown as male.
    const QString sex = WordText(data_.sex == "W" ? W::Female : W::Male, language_);
    dataLabel_->setText(QString::fromStdString(data_.nick) + QStringLiteral(",  ")
        + CountryText(data_.country, language_) + QStringLiteral(",  ") + QString::fromStdString(data_.city)
        + QStringLiteral(",  ") + sex);
}

bool TFormServerWrite::Send()
{
    // A missing write action counts as a failed write, so the notice reports the failure.
    const std::optional<int> place = actions_.write ? actions_.write(score_, data_) : std::nullopt;
    if (!place) {
        notice_->setText(WordText(W::CantWriteResult, language_));
        return false;
    }
    place_ = *place;
    notice_->setText(WordText(W::YourPlace, language_) + QStringLiteral(": ") + QString::number(place_));
    // After a successful write the button is disabled, so the button can send the score only once.
    send_->setEnabled(false);
    // The table is read again so it holds the new score, with place_ marked.
    rows_->Show(PlanWorldTopTen(WorldTable::WindowsCycle,
        actions_.read ? actions_.read(WorldTable::WindowsCycle) : std::nullopt, place_, language_));
    return true;
}

bool TFormServerWrite::Show(
    QWidget* parent, int score, const PersonalData& data, const DialogLook& look, ServerWriteActions actions)
{
    TFormServerWrite window(score, data, look, std::move(actions), parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
