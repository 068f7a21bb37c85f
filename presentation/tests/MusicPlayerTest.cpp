// The menu's tune outside the window: the temporary file written once, and FluidSynth rendering the
// built-in tune with the General MIDI sound font (offline, no audio device needed).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "presentation/sound/MusicPlayerFile.h"
#include "presentation/sound/MusicPlayerFluid.h"
#include "presentation/sound/MusicPlayerRender.h"
#include "resources/Music.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder under the temp directory named with the process id; SetUp removes
// leftovers of an earlier run before creating it, and TearDown deletes it with everything the test
// wrote.
struct Scratch : ::testing::Test {
    const fs::path folder = fs::temp_directory_path() / ("corvane-music-" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Writes the built-in tune directly, without WriteTuneOnce, so the rendering tests don't rely
    // on it.
    fs::path BuiltInTune() const
    {
        const QByteArray tune = MidiSong();
        const fs::path file = folder / "temp81_25.mid";
        std::ofstream(file, std::ios::binary).write(tune.constData(), tune.size());
        return file;
    }
};

TEST_F(Scratch, TheTuneIsWrittenOnceAndAnExistingFileIsLeftAlone)
{
    const fs::path file = folder / "temp81_25.mid";
    EXPECT_EQ(WriteTuneOnce("MThd-one", file), TuneFile::Written);
    EXPECT_EQ(Read(file), "MThd-one");
    // A second write with other bytes reports Existed and leaves the first content in place.
    EXPECT_EQ(WriteTuneOnce("MThd-two", file), TuneFile::Existed);
    EXPECT_EQ(Read(file), "MThd-one") << "an earlier start's file is kept";
}

TEST_F(Scratch, WhatCannotBeWrittenIsAFailure)
{
    std::ofstream(folder / "file") << "x";
    // Makes "file" a regular file and "taken.mid" a folder, so writing beneath the first or onto
    // the second has to fail.
    fs::create_directories(folder / "taken.mid");
    const struct {
        const char* what;
        fs::path path;
        std::string_view tune;
    } cases[] = {
        {"a missing folder", folder / "missing" / "temp81_25.mid", "MThd"},
        {"a file in place of the folder", folder / "file" / "temp81_25.mid", "MThd"},
        {"a folder in place of the file", folder / "taken.mid", "MThd"},
        {"no tune to write", folder / "empty.mid", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteTuneOnce(c.tune, c.path), TuneFile::Failed) << c.what;
        // A failure leaves no regular file at the path, even for the empty tune whose folder
        // exists.
        EXPECT_FALSE(fs::is_regular_file(c.path)) << c.what;
    }
}

// The sum stops at the vector's end, while the divisor stays count.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

TEST_F(Scratch, FluidSynthPlaysTheWholeTuneAudiblyWithoutGapsOrClipping)
{
    // The result is empty when no General MIDI sound font is found or FluidSynth refuses the tune.
    const auto rendered = RenderTune(BuiltInTune(), 120);
    ASSERT_TRUE(rendered) << "no General MIDI sound font (timgm6mb-soundfont) or FluidSynth refused the tune";
    EXPECT_TRUE(rendered->playedToEnd);
    EXPECT_GE(rendered->Seconds(), 45.0);
    EXPECT_LE(rendered->Seconds(), 90.0);

    float peak = 0;
    for (const auto* channel : {&rendered->left, &rendered->right})
        for (const float s : *channel)
            peak = std::max(peak, std::abs(s));
    // Below 1.0 no sample reached full scale; above 0.05 the tune is loud enough to hear.
    EXPECT_LT(peak, 1.0f) << "clipped";
    EXPECT_GT(peak, 0.05f);

    // Every second of the tune sounds: no dead air inside the loop.
    const auto second = static_cast<std::size_t>(rendered->sampleRate);
    // The windows step by whole seconds, so a final partial second is not checked; the threshold
    // applies to the two channels' RMS added together.
    for (std::size_t from = 0; from + second <= rendered->left.size(); from += second)
        EXPECT_GT(Rms(rendered->left, from, second) + Rms(rendered->right, from, second), 0.005)
            << "silent at " << from / second << " s";
    // Left and right differ: the instruments are spread across the stereo field.
    EXPECT_NE(rendered->left, rendered->right);
}

TEST_F(Scratch, RenderingNeedsASoundFontAndSurvivesAFileThatIsNoTune)
{
    // The third argument lists the sound fonts to try; with only a missing one the render must
    // fail.
    EXPECT_FALSE(RenderTune(BuiltInTune(), 1, {folder / "none.sf2"}));
    std::ofstream(folder / "bad.mid") << "not a MIDI file at all";
    const auto bad = RenderTune(folder / "bad.mid", 2);
    // A file that is no tune may be refused or rendered; either passes, but a rendered one must
    // stay under an RMS of 1e-4.
    if (bad) {
        EXPECT_LT(Rms(bad->left, 0, bad->left.size()), 1e-4) << "nothing but silence";
    }
}

TEST_F(Scratch, APlayerWithoutASoundFontOrFileStaysSilent)
{
    FluidMusicPlayer noFont({folder / "none.sf2"});
    noFont.Open(BuiltInTune());
    noFont.Start();
    // Without a usable sound font the player reports it cannot play, Start leaves it silent, and
    // Stop is still called.
    EXPECT_FALSE(noFont.CanPlay());
    EXPECT_FALSE(noFont.Playing());
    noFont.Stop();

    // A default player given a missing file never starts playing either.
    FluidMusicPlayer noFile;
    noFile.Open(folder / "missing.mid");
    noFile.Start();
    EXPECT_FALSE(noFile.Playing());
}

TEST_F(Scratch, TheTuneStillPlaysAfterItsFileIsDeleted)
{
    // Saving the settings deletes the tune's file; the menu starts the tune again later. FluidSynth's file
    // output stands in for a sound card and writes into the working folder.
    const fs::path tune = BuiltInTune();
    const fs::path before = fs::current_path();
    // Switching the working folder makes the file output driver write its audio into the scratch
    // folder, which TearDown removes; the earlier folder is restored at the end.
    fs::current_path(folder);
    {
        // The inner scope destroys the player before the working folder is changed back.
        FluidMusicPlayer player(MusicSynth::StandardSoundFonts(), {"file"});
        player.Open(tune);
        ASSERT_TRUE(player.CanPlay()) << "no General MIDI sound font or no file output";
        // Removing the tune after Open and before Start shows the player no longer needs the file:
        // it plays, stops and plays again.
        fs::remove(tune);
        player.Start();
        EXPECT_TRUE(player.Playing());
        player.Stop();
        EXPECT_FALSE(player.Playing());
        player.Start();
        EXPECT_TRUE(player.Playing());
    }
    fs::current_path(before);
}

} // namespace
} // namespace corvane
