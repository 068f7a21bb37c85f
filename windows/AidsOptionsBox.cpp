/*
 * Builds the offline game page's two groups: radio buttons for rule or expert computer players,
 * and five aid check boxes laid out from a table. Each control writes its own member of the
 * referenced AidSettings the moment it toggles. ShowSettings copies the settings back into the
 * controls with their signals blocked, so showing never writes back; ApplyLanguage only sets
 * captions. The settings are held by reference and must outlive the widget.
 */
#include "AidsOptionsBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "words/AidWords.h"
#include "words/Texts.h"

namespace corvane::windows {

using words::AidWord;

namespace {

// The aid boxes in their order on the page: the setting each writes and its caption.
struct AidChoice {
    // The bool member this box writes through its toggle handler.
    bool storage::AidSettings::*field;
    AidWord caption;
    // An index into kColumnLeft and kColumnWidth.
    int column; // the long captions on the left
    int row;
};
// This order fixes the index used for the object names CheckBoxAid1 to CheckBoxAid5 and for
// AidBox(i), so reordering renames the boxes.
constexpr std::array<AidChoice, 5> kAidBoxes {{
    {&storage::AidSettings::hints, AidWord::HintOption, 1, 0},
    {&storage::AidSettings::lastTrick, AidWord::LastTrickOption, 0, 0},
    {&storage::AidSettings::legalCards, AidWord::LegalCardsOption, 0, 1},
    {&storage::AidSettings::dealSummary, AidWord::DealSummaryOption, 0, 2},
    {&storage::AidSettings::fewerClicks, AidWord::FewerClicksOption, 1, 1},
}};
// The left column spans 10 to 310, leaving a five-pixel gap before the right one at 315.
constexpr int kColumnLeft[] = {10, 315};
constexpr int kColumnWidth[] = {300, 150};

} // namespace

AidsOptionsBox::AidsOptionsBox(storage::AidSettings& aids, QWidget* parent)
    : QWidget(parent)
    , aids_(aids)
{
    playersGroup_ = new QGroupBox(this);
    playersGroup_->setObjectName(QStringLiteral("GroupBoxPlayers"));
    playersGroup_->setGeometry(0, 0, 470, 62);
    for (int i = 0; i < 2; ++i) {
        players_[i] = new QRadioButton(playersGroup_);
        players_[i]->setGeometry(10 + i * 225, 18, 215, 22);
        connect(players_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the button being turned on writes, because the one turned off also fires
            // toggled, with false.
            if (on) aids_.players = i == 1 ? storage::ComputerPlayers::Expert : storage::ComputerPlayers::Rules;
        });
    }
    players_[0]->setObjectName(QStringLiteral("RadioRulePlayers"));
    players_[1]->setObjectName(QStringLiteral("RadioExpertPlayers"));
    notRanked_ = new QLabel(playersGroup_);
    notRanked_->setGeometry(10, 40, 455, 18);
    QFont small = notRanked_->font();
    // 85% of the label's default size.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    notRanked_->setFont(small);

    aidsGroup_ = new QGroupBox(this);
    aidsGroup_->setObjectName(QStringLiteral("GroupBoxAids"));
    aidsGroup_->setGeometry(0, 66, 470, 90);
    for (std::size_t i = 0; i < kAidBoxes.size(); ++i) {
        QCheckBox* box = new QCheckBox(aidsGroup_);
        box->setObjectName(QStringLiteral("CheckBoxAid%1").arg(i + 1));
        const AidChoice aid = kAidBoxes[i];
        box->setGeometry(kColumnLeft[aid.column], 18 + aid.row * 23, kColumnWidth[aid.column], 22);
        // aid is captured by value, so each handler keeps its own member pointer after the loop
        // moves on.
        connect(box, &QCheckBox::toggled, this, [this, aid](bool on) { aids_.*aid.field = on; });
        boxes_[i] = box;
    }
}

void AidsOptionsBox::ShowSettings(bool offered)
{
    for (int i = 0; i < 2; ++i) {
        // Blocking signals keeps setChecked from firing the handlers, which would rewrite the
        // settings being shown.
        const QSignalBlocker hold(players_[i]);
        // Button 1 is checked exactly when the players are Expert, button 0 otherwise.
        players_[i]->setChecked((aids_.players == storage::ComputerPlayers::Expert) == (i == 1));
    }
    for (std::size_t i = 0; i < kAidBoxes.size(); ++i) {
        const QSignalBlocker hold(boxes_[i]);
        boxes_[i]->setChecked(aids_.*kAidBoxes[i].field);
    }
    playersGroup_->setEnabled(offered);
    aidsGroup_->setEnabled(offered);
}

void AidsOptionsBox::ApplyLanguage(int language)
{
    const auto t = [language](AidWord w) { return ToQString(words::Text(w, language)); };
    playersGroup_->setTitle(t(AidWord::ComputerPlayers));
    players_[0]->setText(t(AidWord::RulePlayers));
    players_[1]->setText(t(AidWord::ExpertPlayers));
    notRanked_->setText(t(AidWord::NotRanked));
    aidsGroup_->setTitle(t(AidWord::Aids));
    for (std::size_t i = 0; i < kAidBoxes.size(); ++i)
        boxes_[i]->setText(t(kAidBoxes[i].caption));
}

} // namespace corvane::windows
