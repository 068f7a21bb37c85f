/*
 * Drives the offline aids on the table widget it is given. SetAids is called when the settings or
 * the mode change, EffectShown before each effect, Settled when the table is at rest and ShowHint
 * with the expert's choice; centre clicks reach ToggleLastTrick. Offers gates every aid on offline
 * mode plus its own setting. Shared state: the last trick, captured from the centre view when a
 * trick flies; the trick it covers while shown; and which kind of note the balloon holds, so one
 * aid can clear its own note without erasing another's.
 */
#include "TableAids.h"

#include "flow/DealSummary.h"
#include "flow/HintAdvisor.h"
#include "flow/LegalCardMarks.h"
#include "presentation/table/AidTexts.h"
#include "presentation/table/HandStrip.h"
#include "presentation/table/NoteBalloon.h"
#include "presentation/table/TableButton.h"
#include "presentation/table/TableCentreView.h"
#include "words/AidWords.h"
#include "words/Texts.h"

namespace corvane {

using words::AidWord;

namespace {

// Long enough to read three cards, short enough not to hold up the game.
constexpr int kLastTrickMs = 2500;

} // namespace

TableAids::TableAids(const TableLook& look, const words::WordLookup& words, HandStrip& local,
    TableCentreView& centre, QWidget* table)
    : QObject(table)
    , words_(words)
    , local_(local)
    , centre_(centre)
{
    // The button and the balloon are children of the table widget, as is this object, so the table
    // owns all three.
    hint_ = new TableButton(table);
    hint_->setObjectName(QStringLiteral("ButtonHint"));
    hint_->hide();
    note_ = new NoteBalloon(look, table);
    note_->setObjectName(QStringLiteral("NoteBalloon"));
    connect(hint_, &QAbstractButton::clicked, this, &TableAids::HintWanted);
    // Single-shot: the last trick stays up for kLastTrickMs, then PutTrickBack restores the table.
    lastTrickTimer_.setSingleShot(true);
    lastTrickTimer_.setInterval(kLastTrickMs);
    connect(&lastTrickTimer_, &QTimer::timeout, this, &TableAids::PutTrickBack);
    // Gives the button its caption in the current language right away.
    Retranslate();
}

void TableAids::SetAids(const storage::AidSettings& aids, TableMode mode)
{
    // Restores the table first, so a shown last trick does not remain after the aids change.
    PutTrickBack();
    aids_ = aids;
    offline_ = mode == TableMode::Offline;
    // The button is visible only when the table is offline and hints are on.
    hint_->setVisible(Offers(&storage::AidSettings::hints));
    lastTrick_ = {kNoCard, kNoCard, kNoCard};
    local_.SetLegalMarks({});
    local_.SetHinted(0);
    ShowNote(Note::None, {});
}

void TableAids::Place(const TableGeometry& g, const QFont& buttonFont)
{
    // The message log's corner is free offline, the only tables with aids.
    const PixelRect& log = g.messageLog;
    hint_->setGeometry(log.left, log.top, log.width, g.mainButton.height);
    hint_->setFont(buttonFont);
    // Over the trick, between the opponents' bid bars and score boards, where no card lies.
    const PixelRect& c = g.tableCentre;
    // The balloon starts two pixels below the first bid bar and ends at the top of the centre
    // area, as wide as the centre. For example, a bar bottom of 100 and a centre top of 160 give
    // top 102 and height 58.
    const int top = g.bidBars[0].bottom() + 2;
    note_->setGeometry(c.left, top, c.width, c.top - top);
}

void TableAids::Retranslate()
{
    hint_->setText(ToQString(words::Text(AidWord::HintButton, words_.Index())));
}

void TableAids::EffectShown(const Effect& e)
{
    // Any effect ends a last-trick display first. Otherwise a later PutTrickBack would write the
    // covered trick back over what the effect drew.
    PutTrickBack();
    // The trick taken is remembered as it lay.
    if (std::holds_alternative<effect::FlyTrick>(e)) lastTrick_ = centre_.cards();
    // A new deal has no last trick yet.
    if (std::holds_alternative<effect::DealShown>(e)) lastTrick_ = {kNoCard, kNoCard, kNoCard};
    local_.SetHinted(0);
    local_.SetLegalMarks({});
    hint_->setEnabled(false);
    // A hint or summary goes away once the game moves on.
    if (shownNote_ != Note::None) ShowNote(Note::None, {});
}

void TableAids::Settled(const GameRecord& rec, const std::array<QString, 3>& names)
{
    // The button is there to press only while the player has a decision to make.
    hint_->setEnabled(LocalDecidesIn(rec));
    // The marks stay on the local strip until the next effect clears them.
    if (Offers(&storage::AidSettings::legalCards)) local_.SetLegalMarks(LegalCardMarks(rec));
    if (!Offers(&storage::AidSettings::dealSummary)) return;
    // When SummaryOfDeal yields nothing, no note is shown.
    if (const auto summary = SummaryOfDeal(rec))
        ShowNote(Note::Summary, DealSummaryText(*summary, names, words_.Index()));
}

void TableAids::ShowHint(const expert::ExpertChoice& choice)
{
    PutTrickBack();
    // Card and put-out choices frame a hand index; any other kind clears the frame and shows only
    // the text.
    const bool card = choice.kind == expert::DecisionKind::Card || choice.kind == expert::DecisionKind::PutOut;
    local_.SetHinted(card ? choice.index : 0);
    ShowNote(Note::Hint, HintText(choice, words_.Index()));
}

void TableAids::ToggleLastTrick()
{
    if (!Offers(&storage::AidSettings::lastTrick)) return;
    if (lastTrickShown_) {
        PutTrickBack();
        return;
    }
    // Keeps what lies in the centre so PutTrickBack can put it back.
    trickUnder_ = centre_.cards();
    centre_.SetCards(lastTrick_);
    lastTrickShown_ = true;
    // All three empty means no trick has been taken this deal; the centre then shows nothing and
    // the balloon says so.
    const bool none = lastTrick_ == std::array<Card, 3> {kNoCard, kNoCard, kNoCard};
    ShowNote(Note::LastTrick, ToQString(words::Text(none ? AidWord::NoLastTrick : AidWord::LastTrick, words_.Index())));
    // start also restarts a running timer.
    lastTrickTimer_.start();
}

void TableAids::PutTrickBack()
{
    // Returns at once when nothing is shown, so it can open any change of the table.
    if (!lastTrickShown_) return;
    lastTrickShown_ = false;
    lastTrickTimer_.stop();
    centre_.SetCards(trickUnder_);
    // Clears the balloon only if it still holds the last-trick caption; a hint or summary that
    // replaced it stays.
    if (shownNote_ == Note::LastTrick) ShowNote(Note::None, {});
}

void TableAids::ShowNote(Note kind, const QString& text)
{
    // The kind is kept so later calls can tell whose note is showing.
    shownNote_ = kind;
    note_->ShowText(kind == Note::None ? QString() : text);
}

} // namespace corvane
