/*
 * Builds the world statistics dialog: caption and value label pairs filled from PlanStatistics,
 * and a like button beside OK. The statistics are read once, through actions_.read, during
 * construction. Like asks for a nick until NickOfHisOwn accepts one, then sends the like. On
 * success it marks stat_ as liked, redraws the lines and disables the button.
 */
#include "TFStat.h"

#include <QLabel>

#include "DialogButtons.h"
#include "DialogOk.h"
#include "PersonalData.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = 480;
constexpr int kLineHeight = 26;
constexpr int kLines = 10;
constexpr int kButtonHeight = 40;
constexpr int kValueWidth = 150;

} // namespace

TFStat::TFStat(const DialogLook& look, StatActions actions, std::string nick, bool likeSent, QWidget* parent)
    : DesignedDialog(look, DialogPictureNames(QStringLiteral("Statistics"), QStringLiteral("GFormStat"), kBodyHeaderWidth),
          (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kLines * kLineHeight + 8, kButtonHeight))
    , language_(look.language)
    , actions_(std::move(actions))
    , nick_(std::move(nick))
    , likeSent_(likeSent)
{
    const BodyPlacement& at = placement_;
    setWindowTitle(WordText(W::Statistics, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::Statistics, look.language));
    const QPalette text = frame().TextPalette(palette());
    const QFont font = StyleFont(look.serif, 14, look.serifPercent, false);
    const QFont bold = StyleFont(look.serif, 14, look.serifPercent, true);
    // Captions are 480 - 24 - 150 = 306 pixels wide from x 12. Values are right-aligned in a
    // 150-pixel column starting at x 318.
    for (int i = 0; i < kLines; ++i) {
        const int top = at.bodyTop + i * kLineHeight;
        auto* caption = new QLabel(this);
        caption->setFont(font);
        caption->setPalette(text);
        caption->setGeometry(12, top, kWidth - 24 - kValueWidth, kLineHeight);
        auto* value = new QLabel(this);
        value->setFont(bold);
        value->setPalette(text);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setGeometry(kWidth - 12 - kValueWidth, top, kValueWidth, kLineHeight);
        captions_.push_back(caption);
        values_.push_back(value);
    }
    // With no read action, or a failed read, stat_ stays empty and PlanStatistics gets null, yet
    // the lines are still filled.
    if (actions_.read) stat_ = actions_.read();
    ShowLines();

    // half is 228, so the like button sits at x 8 and OK at x 244.
    const int half = (kWidth - 24) / 2;
    auto* like = MakeDialogButton(WordText(W::ILikeThisGame, look.language), look.buttons, this);
    like->setObjectName(QStringLiteral("Button2"));
    like->setGeometry(8, at.buttonTop, half, kButtonHeight);
    // A like needs statistics that were read and no earlier like.
    like->setEnabled(!likeSent_ && stat_.has_value());
    connect(like, &QAbstractButton::clicked, this, [this] { Like(); });
    like_ = like;
    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry(16 + half, at.buttonTop, half, kButtonHeight);
}

void TFStat::ShowLines()
{
    const std::vector<StatisticsLine> lines = PlanStatistics(stat_ ? &*stat_ : nullptr, language_);
    // Only as many lines as there are labels are shown. Extra plan lines are dropped.
    for (std::size_t i = 0; i < lines.size() && i < values_.size(); ++i) {
        captions_[i]->setText(lines[i].caption);
        values_[i]->setText(lines[i].value);
    }
}

bool TFStat::Like()
{
    if (likeSent_ || !actions_.like) return false;
    // The like carries a nick of the player's own.
    while (!NickOfHisOwn(nick_)) {
        const std::optional<std::string> asked = actions_.askNick ? actions_.askNick(nick_) : std::nullopt;
        if (!asked) return false;
        nick_ = *asked;
    }
    // A failed send leaves likeSent_ false and the button enabled.
    if (!actions_.like(nick_)) return false;
    likeSent_ = true;
    // stat_ is updated locally through Liked rather than read again.
    if (stat_) stat_ = Liked(*stat_, nick_);
    ShowLines();
    like_->setEnabled(false);
    return true;
}

bool TFStat::Show(QWidget* parent, const DialogLook& look, StatActions actions, std::string nick, bool likeSent)
{
    TFStat window(look, std::move(actions), std::move(nick), likeSent, parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
