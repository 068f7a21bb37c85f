// The file writer: the encodings a player depends on, checked byte by byte and read back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SmfReader.h"
#include "tools/tunegen/SmfWriter.h"

namespace corvane::tune {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A variable-length quantity carries seven bits per byte, the most significant group first, and
// sets the top bit on every byte but the last. For example, 0x80 splits into the groups 1 and 0
// and gives 0x81 0x00.
TEST(SmfWriter, VariableLengthQuantitiesAtTheirBoundaries)
{
    const struct {
        std::uint32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        Bytes out;
        AppendVarLen(out, c.value);
        EXPECT_EQ(out, c.bytes) << std::hex << c.value;
    }
    Bytes out;
    // 0x10000000 needs 29 bits, one more than four seven-bit groups hold, so the writer must
    // refuse it rather than emit a fifth byte.
    EXPECT_THROW(AppendVarLen(out, 0x10000000), std::out_of_range);
}

TEST(SmfWriter, HeaderAndTrackChunkBytes)
{
    SmfTrack t("x");
    t.Note(0, 96, 0, 60, 100);
    const Bytes file = WriteSmf({t}, 96, 0);
    // The length 17 counts every byte after it: 5 for the name event, 4 for the note on, 4 for the
    // release and 4 for the end marker. The release's delta 0x60 is the note's 96 ticks.
    const Bytes expected {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96, // format 1, one track, 96 per quarter
        'M', 'T', 'r', 'k', 0, 0, 0, 17, // the track's length
        0x00, 0xFF, 0x03, 1, 'x', // its name
        0x00, 0x90, 60, 100, // note on
        0x60, 0x80, 60, 64, // released after 96 ticks
        0x00, 0xFF, 0x2F, 0x00, // end of track
    };
    EXPECT_EQ(file, expected);
}

TEST(SmfWriter, ARepeatedNoteIsReleasedBeforeItIsStruckAgainAndTracksEndTogether)
{
    SmfTrack a("a");
    a.Note(0, 480, 0, 64, 90);
    // The second note starts on the tick the first ends, so the reader finds two notes only if the
    // release at 480 is written before the new strike.
    a.Note(480, 480, 0, 64, 90);
    a.Controller(480, 0, 7, 100);
    SmfTrack b("b");
    b.Note(0, 240, 9, 36, 60);
    // Both tracks are expected to end at the tick passed last, 1920, even though track b's only
    // note ends at 240.
    const testing::SmfInfo info = testing::ReadSmf(WriteSmf({a, b}, 480, 1920));
    ASSERT_FALSE(info.error) << *info.error;
    ASSERT_EQ(info.tracks.size(), 2u);
    EXPECT_EQ(info.tracks[0].notes.size(), 2u);
    EXPECT_EQ(info.tracks[0].endTick, 1920u);
    EXPECT_EQ(info.tracks[1].endTick, 1920u);
    EXPECT_EQ(info.tracks[1].name, "b");
}

TEST(SmfWriter, RefusesWhatCannotBeEncoded)
{
    SmfTrack t("t");
    // Channel 16, key 128, velocity 0 and length 0 each lie one step outside the accepted range. A
    // note on with velocity 0 would read as a release.
    EXPECT_THROW(t.Note(0, 10, 16, 60, 100), std::out_of_range);
    EXPECT_THROW(t.Note(0, 10, 0, 128, 100), std::out_of_range);
    EXPECT_THROW(t.Note(0, 10, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(t.Note(0, 0, 0, 60, 100), std::out_of_range);
    // 200 is beyond the seven-bit range of a controller's data byte.
    EXPECT_THROW(t.Controller(0, 0, 7, 200), std::out_of_range);
}

} // namespace
} // namespace corvane::tune
