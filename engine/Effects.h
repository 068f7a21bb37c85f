// What a rules step asks of the outside world, in order: drawing, sounds, buttons, messages, pauses.
// The engine never draws, sleeps or sends; the flow and the presentation play these effects.
#pragma once

#include "Card.h"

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
enum class BarColour : Byte { Yellow, Blue, Green, Violet };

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

enum class EffectKind : Byte {
    DealShown, // the table is set up for a new deal
    RedrawHand, // a = position
    RedrawDeck,
    RedrawTable,
    BidBar, // a = position, bar, colour
    MarkMaker, // a = position
    Sound, // sound = resource name
    FlyCard, // card from (from, a, index) to (to, b); faceDown
    FlyTrick, // the three table cards to position a
    ClearTable,
    TrickCounts, // the score boards show tricks won
    DealScore, // the score boards show points, tricks and scores
    Results, // the score boards show the three game results
    OpenHands, // all three start hands are shown face up
    MainButton, // caption, enabled
    SecondButton, // caption, enabled
    TrumpChoice, // the local player's trump-choice window opens
    Announce, // message, a = parameter (hand index or suit byte)
    Pause, // ms; onlyAnimated: only when card animation is on
    SpeakCard, // the card's spoken name
    AwaitDeal, // a LAN client waits for the host's deal; a = the host's position
};

struct Effect {
    EffectKind kind {};
    Byte a = 0;
    Byte b = 0;
    Caption caption = Caption::Keep;
    bool enabled = false;
    BarText bar = BarText::Name;
    BarColour colour = BarColour::Yellow;
    Message message = Message::Begin;
    Spot from = Spot::Deck;
    Spot to = Spot::Deck;
    Card card = kNoCard;
    Byte index = 0; // hand index a flying card leaves
    bool faceDown = false;
    bool onlyAnimated = false;
    int ms = 0;
    const char* sound = nullptr;
};

class Effects {
public:
    virtual ~Effects() = default;
    virtual void Emit(const Effect& e) = 0;
};

// Drops every effect: for the simulator and benchmarks.
class NullEffects final : public Effects {
public:
    void Emit(const Effect&) override { }
};

} // namespace corvane
