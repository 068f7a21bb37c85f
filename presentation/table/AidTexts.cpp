/*
 * Turns an expert choice, or a finished deal's summary, into the line the aids show, with the
 * words looked up by language and their placeholders filled in. A hint takes one word for each
 * decision kind, and the summary takes a thrown-in, march, euchred or made line.
 */
#include "AidTexts.h"

#include "words/AidWords.h"
#include "words/Texts.h"

namespace corvane {

using words::AidWord;

namespace {

QString Word(AidWord word, int language)
{
    return ToQString(words::Text(word, language));
}

QString SuitWord(Byte suit, int language)
{
    return ToQString(words::SuitText(SuitIndex(suit), language));
}

} // namespace

QString HintText(const expert::ExpertChoice& choice, int language)
{
    switch (choice.kind) {
    case expert::DecisionKind::FirstRoundBid:
        // A first-round bid has only two answers, play or pass, so the flag alone picks the word.
        return Word(choice.play ? AidWord::HintPlay : AidWord::HintPass, language);
    case expert::DecisionKind::SecondRoundBid:
        return ToQString(words::SecondRoundHint(SuitIndex(choice.suit), language));
    case expert::DecisionKind::PutOut:
        return Word(AidWord::HintPutOut, language);
    case expert::DecisionKind::Card:
        return Word(AidWord::HintCard, language);
    }
    // Reached only for a kind value outside the four cases, which gives an empty line.
    return {};
}

QString DealSummaryText(const DealSummary& s, const std::array<QString, 3>& names, int language)
{
    // A maker outside seats 1-3 also gives the thrown-in line, and this is what keeps
    // names[s.maker - 1] below in range.
    if (s.end == DealEnd::ThrownIn || s.maker < 1 || s.maker > 3) return Word(AidWord::SummaryThrownIn, language);
    const AidWord line = s.end == DealEnd::March ? AidWord::SummaryMarch
        : s.end == DealEnd::Euchred              ? AidWord::SummaryEuchred
                                                 : AidWord::SummaryMade;
    const QString& maker = names[s.maker - 1];
    // One pass over the placeholders, so that a name holding "%3" stays as it is. The march line
    // names no count: all five are in its words.
    if (s.end == DealEnd::March) return Word(line, language).arg(maker, SuitWord(s.trump, language));
    // Names are read at s.maker - 1 but tricks at s.maker: a maker of 2 takes names[1] and
    // tricks[2].
    return Word(line, language).arg(maker, SuitWord(s.trump, language), QString::number(s.tricks[s.maker]));
}

} // namespace corvane
