// Every built-in sound the table plays, by name, with the way it is played.
#pragma once

#include <array>

#include "Card.h"

namespace corvane {

enum class Sound : Byte {
    Shuffle, // a new deal starts
    CardMoves, // a card is dealt, exchanged or played
    PlayDeclared, // a bidder plays
    Passed, // a bidder passes
    DealGoesOn, // end of a deal: nothing decided for the local player
    DealWentWell,
    DealWentBadly,
    GoodResult, // announced when the player goes on after a deal, or a game ends
    BadResult,
    EndBest, // the end-of-game window opens
    EndGood,
    EndBad,
    WindowOpens,
    Notice, // a pack arrived, a partner or the server sent a message
    Refusal, // an illegal card, a lost connection, a failed request, a time-out
    ClockTick,
    ClockTickLate, // seven seconds or fewer left
};

// Waiting: the table goes on only when the sound has ended. Not waiting: a new sound cuts it.
enum class SoundMode : Byte { NotWaiting, Waiting };

struct SoundEntry {
    Sound sound;
    const char* resource;
    SoundMode mode;
};

inline constexpr std::array<SoundEntry, 17> kSounds {{
    {Sound::Shuffle, "WTasoKo", SoundMode::NotWaiting},
    {Sound::CardMoves, "WHodsDo", SoundMode::Waiting},
    {Sound::PlayDeclared, "WDing_1", SoundMode::Waiting},
    {Sound::Passed, "WDiPass", SoundMode::Waiting},
    {Sound::DealGoesOn, "WPlMore", SoundMode::Waiting},
    {Sound::DealWentWell, "WKoGutX", SoundMode::Waiting},
    {Sound::DealWentBadly, "WKoBadX", SoundMode::Waiting},
    {Sound::GoodResult, "WKoGood", SoundMode::NotWaiting},
    {Sound::BadResult, "WKoBads", SoundMode::NotWaiting},
    {Sound::EndBest, "WFiBest", SoundMode::NotWaiting},
    {Sound::EndGood, "WFiGood", SoundMode::NotWaiting},
    {Sound::EndBad, "WFiBads", SoundMode::NotWaiting},
    {Sound::WindowOpens, "WOpenFo", SoundMode::NotWaiting},
    {Sound::Notice, "WToMenK", SoundMode::NotWaiting},
    {Sound::Refusal, "WWrongs", SoundMode::NotWaiting},
    {Sound::ClockTick, "STimerA", SoundMode::NotWaiting},
    {Sound::ClockTickLate, "STimerB", SoundMode::NotWaiting},
}};

constexpr bool SoundTableInOrder()
{
    for (std::size_t i = 0; i < kSounds.size(); ++i)
        if (static_cast<std::size_t>(kSounds[i].sound) != i) return false;
    return true;
}
static_assert(SoundTableInOrder(), "kSounds lists the sounds in the order of the enum");

constexpr const SoundEntry& SoundInfo(Sound s)
{
    return kSounds[static_cast<std::size_t>(s)];
}

// The resource name of a sound, as the program's pictures and sounds are stored.
constexpr const char* SoundResource(Sound s)
{
    return SoundInfo(s).resource;
}

} // namespace corvane
