// The built-in tune: a well-formed file that players accept, about a minute of music that loops
// cleanly, and the very bytes compiled into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SmfReader.h"
#include "resources/Music.h"
#include "tools/tunegen/Tune.h"

namespace corvane::tune {
namespace {

// General MIDI's percussion channel, counted from zero.
constexpr int kDrumChannel = 9;

// Each test composes the song and reads it back once. The bytes member is declared before info, so
// it is initialised first, which info's initialiser relies on.
struct Composed : ::testing::Test {
    const std::vector<std::uint8_t> bytes = ComposeMidiSong();
    const testing::SmfInfo info = testing::ReadSmf(bytes);

    // The notes of one channel gathered from all tracks, in track order and then in each track's
    // own order.
    std::vector<testing::SmfNote> NotesOn(int channel) const
    {
        std::vector<testing::SmfNote> notes;
        for (const auto& t : info.tracks)
            for (const auto& n : t.notes)
                if (n.channel == channel) notes.push_back(n);
        return notes;
    }
};

TEST_F(Composed, IsAWellFormedMultiTrackFile)
{
    ASSERT_FALSE(info.error) << *info.error;
    EXPECT_EQ(info.format, 1);
    EXPECT_GE(info.tracks.size(), 4u);
    ASSERT_FALSE(info.tempos.empty());
    // tempos is a map keyed by tick, so begin() is the earliest tempo change.
    EXPECT_EQ(info.tempos.begin()->first, 0u) << "the tempo is set before the first note";
    for (const auto& t : info.tracks) {
        EXPECT_FALSE(t.name.empty());
        EXPECT_EQ(t.endTick, info.LastTick()) << t.name << " ends apart from the others";
        for (const auto& n : t.notes) {
            EXPECT_LT(n.start, n.end) << t.name;
            EXPECT_LE(n.end, t.endTick) << t.name << " sounds past its end";
        }
    }
}

TEST_F(Composed, LastsAboutAMinuteWithMelodyBassChordsAndDrums)
{
    ASSERT_FALSE(info.error) << *info.error;
    const double seconds = info.Seconds(info.LastTick());
    // The 45 to 90 second window is what "about a minute" means here.
    EXPECT_GE(seconds, 45.0);
    EXPECT_LE(seconds, 90.0);

    std::set<int> channels;
    std::set<int> programs;
    std::size_t notes = 0;
    for (const auto& t : info.tracks) {
        for (const auto& n : t.notes)
            channels.insert(n.channel);
        programs.insert(t.programs.begin(), t.programs.end());
        notes += t.notes.size();
    }
    EXPECT_TRUE(channels.count(kDrumChannel)) << "percussion on the General MIDI drum channel";
    EXPECT_GE(channels.size(), 4u);
    EXPECT_GE(programs.size(), 3u) << "several instruments";
    // Notes per second: for example, 200 notes over 60 seconds give 3.33, which passes.
    EXPECT_GT(notes / seconds, 3.0) << "the music keeps moving";

    // The melody stays in a singable range; the bass sits below it.
    const auto melody = NotesOn(0);
    ASSERT_FALSE(melody.empty());
    const auto [low, high] = std::minmax_element(
        melody.begin(), melody.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    EXPECT_GE(low->key, 55);
    EXPECT_LE(high->key, 96);
    // At most two octaves between the lowest and highest melody key.
    EXPECT_LE(high->key - low->key, 24);
    // Channels 1 to 4 may go unused, so an empty channel is skipped rather than failed.
    for (const int channel : {1, 2, 3, 4}) {
        const auto notesOn = NotesOn(channel);
        if (notesOn.empty()) continue;
        const auto lowest = std::min_element(
            notesOn.begin(), notesOn.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        EXPECT_GE(lowest->key, 28);
    }
}

TEST_F(Composed, LoopsOnTheBeatAndEndsOnTheTonic)
{
    ASSERT_FALSE(info.error) << *info.error;
    // A bar of three quarter notes: with a division of 480, a bar is 1440 ticks.
    const std::uint32_t bar = 3u * static_cast<std::uint32_t>(info.division);
    EXPECT_EQ(info.LastTick() % bar, 0u) << "the file ends at a bar line, so a restart keeps the beat";
    const auto melody = NotesOn(0);
    ASSERT_FALSE(melody.empty());
    const auto first = std::min_element(
        melody.begin(), melody.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    EXPECT_EQ(first->start, 0u) << "no silence at the start of the loop";
    const auto last = std::max_element(
        melody.begin(), melody.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    // The key modulo 12 is its pitch class counted from C, so 4 is E; for example, 64 % 12 = 4.
    EXPECT_EQ(last->key % 12, 4) << "ends on E, the tonic";
    EXPECT_GE(info.LastTick() - last->end, 0u);
    // bar / 3 is one quarter note, for example 480 ticks.
    EXPECT_LE(info.LastTick() - last->end, bar / 3) << "no long silence before the restart";
}

TEST_F(Composed, IsTheSameEveryBuildAndIsTheBuiltInResource)
{
    // Composing again must give identical bytes, so the song depends on nothing that varies
    // between runs.
    EXPECT_EQ(ComposeMidiSong(), bytes);
    const QByteArray builtIn = MidiSong();
    ASSERT_FALSE(builtIn.isEmpty()) << ":/music/MidiSong is compiled in";
    // The compiled-in resource must match byte for byte, so any change to the composer needs the
    // resource rebuilt from it.
    EXPECT_EQ(std::vector<std::uint8_t>(builtIn.begin(), builtIn.end()), bytes);
}

} // namespace
} // namespace corvane::tune
