// What a rules step asks of the outside world, in order: drawing, sounds, buttons, messages, pauses.
// The engine never draws, sleeps or sends; the flow and the presentation play these effects.
#pragma once

#include <variant>

#include "Card.h"
#include "Sounds.h"

namespace corvane {

// Captions of the table's main and second buttons; the window looks up their words.
enum class Caption : Byte {
    Keep, // leave the caption as it is
    ToBegin,
    ToPlay,
    Pass,
    Ok,
    ToBeginOfRound,
    NextRound,
    ToSumUp,
    ExitToMenu,
};

// What a bid bar shows, and on which colour.
enum class BarText : Byte { Name, ToPlay, Pass };
enum class BarColour : Byte { Yellow, Blue, Green, Violet, Red };

// Decisions announced to the other computers of a table.
enum class Message : Byte {
    Begin, // "hbegin"
    Play, // "hplayo"
    Pass, // "hpasso"
    Name, // "higra" + suit
    PassSecond, // "hpassz"
    Take, // "htakev"
    PutOut, // "houtc" + hand index
    BeginPlay, // "hbegho"
    PlayCard, // "hhods" + hand index
    Collect, // "hslits"
    DealDeck, // the shuffled deck, sent by the computer that dealt
    Results, // the three game results, sent by seat 1 online
    NextDeal, // "bnext": seat 1 asks the game server for the next deal
};

// Where a flying card starts or lands.
enum class Spot : Byte { Deck, Hand, Table };
enum class Face : Byte { Up, Down };
// A pause that belongs to a card animation is skipped when animation is off.
enum class PauseWhen : Byte { Always, Animated };

namespace effect {

struct DealShown { }; // the table is set up for a new deal
struct RedrawHand {
    int position = 0;
};
struct RedrawDeck { };
struct RedrawTable { };
struct BidBar {
    int position = 0;
    BarText text = BarText::Name;
    BarColour colour = BarColour::Yellow;
};
struct MarkMaker {
    int position = 0;
};
struct PlaySound {
    Sound sound = Sound::CardMoves;
};
struct FlyCard {
    Card card = kNoCard;
    Spot from = Spot::Deck;
    int fromPosition = 0; // the hand a card leaves, 0 for the deck
    int index = 0; // hand index (or deck index) the card leaves
    Spot to = Spot::Deck;
    int toPosition = 0; // the hand it joins, or its place on the table
    Face face = Face::Up;
};
struct FlyTrick {
    int winner = 0; // the three table cards fly to this position
};
struct ClearTable { };
struct TrickCounts { }; // the score boards show tricks won
struct DealScore { }; // the score boards show points, tricks and scores
struct Results { }; // the score boards show the three game results
struct OpenHands { }; // all three start hands are shown face up
struct MainButton {
    Caption caption = Caption::Keep;
    bool enabled = false;
};
struct SecondButton {
    Caption caption = Caption::Keep;
    bool enabled = false;
};
struct TrumpChoice { }; // the local player's trump-choice window opens
struct Announce {
    Message message = Message::Begin;
    Byte param = 0; // hand index or suit byte
};
struct Pause {
    int ms = 0;
    PauseWhen when = PauseWhen::Always;
};
struct SpeakCard {
    Card card = kNoCard;
};
struct AwaitDeal {
    int hostPosition = 0; // a LAN client waits for the host's deal
};

} // namespace effect

using Effect = std::variant<effect::DealShown, effect::RedrawHand, effect::RedrawDeck, effect::RedrawTable,
    effect::BidBar, effect::MarkMaker, effect::PlaySound, effect::FlyCard, effect::FlyTrick,
    effect::ClearTable, effect::TrickCounts, effect::DealScore, effect::Results, effect::OpenHands,
    effect::MainButton, effect::SecondButton, effect::TrumpChoice, effect::Announce, effect::Pause,
    effect::SpeakCard, effect::AwaitDeal>;

// Whether a sink looks at what it is given at all.
enum class Sink : Byte { Listens, Drops };

class Effects {
public:
    virtual ~Effects() = default;
    virtual void Emit(const Effect& e) = 0;

    // The rules steps emit through this: a sink that drops everything costs no variant and no
    // call, which is most of a self-played deal's time otherwise.
    template <class Kind> void Emit(const Kind& kind)
    {
        if (sink_ == Sink::Listens) Emit(Effect {kind});
    }
    bool Drops() const { return sink_ == Sink::Drops; }

protected:
    Effects() = default;
    explicit Effects(Sink sink)
        : sink_(sink)
    {
    }

private:
    Sink sink_ = Sink::Listens;
};

// Drops every effect: for the simulator, benchmarks and the expert's searches.
class NullEffects final : public Effects {
public:
    NullEffects()
        : Effects(Sink::Drops)
    {
    }
    void Emit(const Effect&) override { }
};

} // namespace corvane
