/*
 * Builds the player's score dialog: a fitted heading, one caption and value label pair per row of
 * CountRows, and a full-width default OK button. Positions come from CountPlacementFor the design
 * actually shown. The header offset passed to the base, however, comes from a default
 * CountPlacement's headerLeft.
 */
#include "TFormCount.h"

#include <QLabel>

#include "CountRows.h"
#include "DialogOk.h"
#include "TextFit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kCaptionHeight = 16;
constexpr int kValueHeight = 24;
constexpr int kButtonHeight = 36;

} // namespace

// Fills the caption, the heading and the seven caption/value pairs, placed by the design shown.
TFormCount::TFormCount(
    const QString& playerName, const storage::TCount& count, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, CountPictureNames(), CountPlacement {}.headerLeft, parent)
    , placement_(CountPlacementFor(frame().shown()))
{
    const CountPlacement& at = placement_;
    setWindowTitle(WordText(W::PlayerGameInfo, look.language) + QStringLiteral(":  ") + playerName);
    // The window title joins PlayerGameInfo with the player's name, while the frame's header shows
    // GeneralScore.
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::GeneralScore, look.language));
    const QPalette text = frame().TextPalette(palette());

    const int width = at.clientWidth - 2 * kCountMargin;
    heading_ = new QLabel(WordText(W::InformationAboutGame, look.language), this);
    heading_->setFont(FitText(StyleFont(look.serif, kCaptionHeight, look.serifPercent, true),
        heading_->text(), {width, kCountRowHeight - 4}, Wrap::OneLine));
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setPalette(text);
    heading_->setGeometry(kCountMargin, at.headingTop, width, kCountRowHeight - 4);

    // A long caption in a wordy language is written smaller rather than cut or run into its value.
    const QSize captionBox(width - kCountValueWidth, kCountRowHeight);
    const auto rows = CountRows(count);
    // captions_[i] and values_[i] are written for every row CountRows returns, so it must not
    // return more rows than they hold.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = at.rowsTop + static_cast<int>(i) * kCountRowHeight;
        captions_[i] = new QLabel(WordText(rows[i].caption, look.language), this);
        captions_[i]->setFont(FitText(StyleFont(look.serif, kCaptionHeight, look.serifPercent, false),
            captions_[i]->text(), captionBox, Wrap::OneLine));
        captions_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        captions_[i]->setPalette(text);
        captions_[i]->setGeometry(QRect({kCountMargin, top}, captionBox));
        values_[i] = new QLabel(QString::fromStdString(rows[i].value), this);
        // Values use the larger 24 size and are not fitted, so a long value can exceed
        // kCountValueWidth.
        values_[i]->setFont(StyleFont(look.serif, kValueHeight, look.serifPercent, false));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values_[i]->setPalette(text);
        values_[i]->setGeometry(
            at.clientWidth - kCountMargin - kCountValueWidth, top, kCountValueWidth, kCountRowHeight);
    }

    ok_ = MakeOkButton(this, look, 20, at.design);
    // As the default button, OK is pressed by Enter.
    ok_->setDefault(true);
    ok_->setGeometry(kCountMargin, at.buttonTop, width, kButtonHeight);
}

// Returns DesignFellBack once the modal window closes.
bool TFormCount::Show(
    QWidget* parent, const QString& playerName, const storage::TCount& count, const DialogLook& look)
{
    TFormCount window(playerName, count, look, parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
