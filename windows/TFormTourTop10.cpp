/*
 * Builds the tournament top ten. An order combo box (score, rating, games) sits above ten rows,
 * then an Ok button. Each row has a picture label plus a text label and a right-aligned numbers
 * label that start on the same rectangle. Choose reads the chosen order through the reader and
 * turns the result into lines with PlanTourTop. It then lays out each row so the numbers keep
 * their full width, and the place and text give way. Show runs the window modally and reports
 * whether the design fell back.
 */
#include "TFormTourTop10.h"

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

#include "DialogOk.h"
#include "TourPlan.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = 560;
constexpr int kChoiceHeight = 30;
constexpr int kRowHeight = 30;
constexpr int kButtonHeight = 40;
// What a row keeps for its place and name at least, however wide its numbers.
constexpr int kNameRoom = 120;

} // namespace

TFormTourTop10::TFormTourTop10(const DialogLook& look, TourTopReader read, QWidget* parent)
    : DesignedDialog(look, {QStringLiteral("TourTop"), QStringLiteral("GFormTourTop"), kBodyHeaderWidth},
        (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kChoiceHeight + 8 + 10 * kRowHeight, kButtonHeight))
    , language_(look.language)
    , read_(std::move(read))
{
    const BodyPlacement& at = placement_;
    setObjectName(QStringLiteral("TFormTourTop10"));
    setWindowTitle(WordText(W::OnlineTopTen, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::OnlineTopTen, look.language));
    const QFont font = StyleFont(look.serif, 13, look.serifPercent, false);
    const QPalette text = frame().TextPalette(palette());
    orders_ = new QComboBox(this);
    orders_->setObjectName(QStringLiteral("ComboBox1"));
    orders_->setFont(font);
    // Entries are added in this order because the handler casts the index straight to TopOrder.
    for (const W w : {W::ScoreTournament, W::RatingTournament, W::GamesTournament}) orders_->addItem(WordText(w, look.language));
    orders_->setGeometry(8, at.bodyTop, kWidth - 16, kChoiceHeight);
    const int top = at.bodyTop + kChoiceHeight + 8;
    for (int i = 0; i < 10; ++i) {
        auto* picture = new QLabel(this);
        picture->setGeometry(8, top + i * kRowHeight, 28, kRowHeight - 2);
        picture->setScaledContents(true);
        pictures_[static_cast<std::size_t>(i)] = picture;
        auto* line = new QLabel(this);
        line->setFont(font);
        line->setPalette(text);
        line->setGeometry(40, top + i * kRowHeight, kWidth - 48, kRowHeight - 2);
        lines_[static_cast<std::size_t>(i)] = line;
        auto* numbers = new QLabel(this);
        numbers->setFont(font);
        numbers->setPalette(text);
        numbers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The numbers label starts on the same rectangle as the text line; Choose narrows it to
        // the numbers' width.
        numbers->setGeometry(40, top + i * kRowHeight, kWidth - 48, kRowHeight - 2);
        numbers_[static_cast<std::size_t>(i)] = numbers;
    }
    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry((kWidth - 140) / 2, at.buttonTop, 140, kButtonHeight);
    // The Score table is filled before the signal is connected, so this first fill does not run
    // twice.
    Choose(TopOrder::Score);
    connect(orders_, &QComboBox::currentIndexChanged, this, [this](int index) { Choose(static_cast<TopOrder>(index)); });
}

void TFormTourTop10::Choose(TopOrder order)
{
    // A missing reader is passed on like a failed read, as an empty optional.
    const auto lines = PlanTourTop(read_ ? read_(order) : std::nullopt, language_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        pictures_[i]->setPixmap(QPixmap(QStringLiteral(":/images/") + lines[i].picture));
        // The numbers keep their room at the right; a long name or place gives way to them, cut with "…".
        QLabel* numbers = numbers_[i];
        numbers->setText(lines[i].numbers);
        const QFontMetrics metrics(numbers->font());
        const QRect row = lines_[i]->geometry();
        // The numbers' width is capped so kNameRoom stays for the name. In a 512-pixel row,
        // numbers 450 pixels wide are capped at 392 and start at x 551 - 392 + 1 = 160, leaving
        // 512 - 392 - 12 = 108 pixels for the text.
        const int numbersWidth = std::min(metrics.horizontalAdvance(lines[i].numbers), row.width() - kNameRoom);
        numbers->setGeometry(row.right() - numbersWidth + 1, row.top(), numbersWidth, row.height());
        // The 12 pixels keep a gap between the cut text and the numbers.
        const int room = row.width() - numbersWidth - 12;
        lines_[i]->setText(metrics.elidedText(lines[i].place + QStringLiteral("  ") + lines[i].text, Qt::ElideRight, room));
    }
}

bool TFormTourTop10::Show(QWidget* parent, const DialogLook& look, TourTopReader read)
{
    TFormTourTop10 window(look, std::move(read), parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
