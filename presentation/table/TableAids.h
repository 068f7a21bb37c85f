// The player's aids at an offline table: the hint button and its answer, the marks of the cards
// that follow suit, the last trick and the summary of a deal. The rules are the flow's plain
// functions (LegalCardMarks, SummaryOfDeal); this only shows them.
#pragma once

#include <array>

#include <QObject>
#include <QTimer>

#include "engine/Effects.h"
#include "engine/TableSetup.h"
#include "engine/expert/ExpertPlayer.h"
#include "presentation/Layout.h"
#include "storage/AidSettings.h"
#include "words/Words.h"

namespace corvane {

class HandStrip;
class NoteBalloon;
class TableButton;
class TableCentreView;
class TableLook;

class TableAids final : public QObject {
    Q_OBJECT
public:
    TableAids(const TableLook& look, const words::WordLookup& words, HandStrip& local, TableCentreView& centre,
        QWidget* table);

    // The aids of the settings; none but on an offline table.
    void SetAids(const storage::AidSettings& aids, TableMode mode);
    bool Offers(bool storage::AidSettings::*aid) const { return offline_ && aids_.*aid; }
    void Place(const TableGeometry& g, const QFont& buttonFont);
    void Retranslate();

    // Before an effect of a step is shown: what the aids showed for the settled table goes.
    void EffectShown(const Effect& e);
    // The table has settled: the marks and the summary for it.
    void Settled(const GameRecord& rec, const std::array<QString, 3>& names);

    // The expert's choice for the local player: the card framed, or the bid in the balloon.
    void ShowHint(const expert::ExpertChoice& choice);
    // Shows the last trick in the middle of the table for a moment, or puts the table back.
    void ToggleLastTrick();
    bool lastTrickShown() const { return lastTrickShown_; }

    TableButton& hintButton() { return *hint_; }
    const NoteBalloon& note() const { return *note_; }

Q_SIGNALS:
    void HintWanted();

private:
    enum class Note { None, Hint, LastTrick, Summary };
    void ShowNote(Note kind, const QString& text);
    void PutTrickBack();

    const words::WordLookup& words_;
    HandStrip& local_;
    TableCentreView& centre_;
    TableButton* hint_ = nullptr;
    NoteBalloon* note_ = nullptr;
    QTimer lastTrickTimer_;
    storage::AidSettings aids_;
    bool offline_ = false;
    Note shownNote_ = Note::None;
    std::array<Card, 3> lastTrick_ {kNoCard, kNoCard, kNoCard};
    std::array<Card, 3> trickUnder_ {kNoCard, kNoCard, kNoCard}; // the table the last trick covers
    bool lastTrickShown_ = false;
};

} // namespace corvane
