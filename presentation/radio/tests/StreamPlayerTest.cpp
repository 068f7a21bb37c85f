// The real stream player on streams served from this machine: never the internet.
#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "presentation/radio/MpvStream.h"
#include "presentation/radio/tests/LocalStation.h"

namespace corvane::radio {
namespace {

using namespace std::chrono_literals;

// One LocalStation serves the whole suite: its server and sox tones are made before the first test
// and removed after the last.
class StreamPlayer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { station_ = new LocalStation; }
    static void TearDownTestSuite() { delete station_; }
    static LocalStation* station_;
};
LocalStation* StreamPlayer::station_ = nullptr;

TEST_F(StreamPlayer, PlaysAStationNamedAtItsVolumeAndStops)
{
    // Ready is false when sox could not make a tone or no port was bound; the test stops here in
    // that case.
    ASSERT_TRUE(station_->Ready()) << "sox could not make the tones";
    for (const std::string ext : {"mp3", "ogg"}) {
        SCOPED_TRACE(ext);
        // Silent output, so the player decodes the stream without sound.
        MpvStream stream(MpvStream::Output::Silent);
        ASSERT_TRUE(stream.IsReady());
        bool started = false;
        QObject::connect(&stream, &MpvStream::Started, [&] { started = true; });

        QElapsedTimer clock;
        clock.start();
        stream.Create(station_->Url("/endless." + ext), "Радио Local");
        stream.SetVolume(40);
        stream.Play();
        // Started is delivered through Qt signals, so WaitFor runs the event loop while waiting;
        // the time is measured from Create, before the volume and play calls.
        ASSERT_TRUE(WaitFor([&] { return started; }, 10s));
        const qint64 startMs = clock.elapsed();
        std::printf("%s stream: playing %lld ms after the click\n", ext.c_str(), static_cast<long long>(startMs));
        EXPECT_LT(startMs, 2000);

        ASSERT_TRUE(WaitFor([&] { return stream.Position() > 0.5; }, 5s));
        const double first = stream.Position();
        // Playing is proved by the position moving on by more than a second, not only by the
        // Started signal.
        ASSERT_TRUE(WaitFor([&] { return stream.Position() > first + 1.0; }, 5s)) << "the position stands still";
        EXPECT_TRUE(stream.IsPlaying());
        EXPECT_EQ(stream.Title(), QStringLiteral("Радио Local"));
        EXPECT_TRUE(WaitFor([&] { return stream.Volume() == 40; }, 2s)) << stream.Volume();
        stream.SetVolume(75);
        EXPECT_TRUE(WaitFor([&] { return stream.Volume() == 75; }, 2s)) << stream.Volume();
        // A volume of 250 is held to 100 by the player.
        stream.SetVolume(250);
        EXPECT_TRUE(WaitFor([&] { return stream.Volume() == 100; }, 2s)) << stream.Volume();

        stream.Stop();
        EXPECT_TRUE(WaitFor([&] { return !stream.IsPlaying(); }, 2s));
        // A stopped stream reports a negative position and does not count as ended.
        EXPECT_LT(stream.Position(), 0);
        EXPECT_FALSE(stream.Ended()) << "a stopped station has not ended";

        started = false;
        // Play after Stop starts again without a new Create.
        stream.Play();
        EXPECT_TRUE(WaitFor([&] { return started; }, 10s)) << "playing again after a stop";
    }
}

// The once path sends a one-second tone in full, so the player reaches its end and emits Finished.
// A following Create clears Ended before anything plays.
TEST_F(StreamPlayer, ReportsTheEndOfATrack)
{
    ASSERT_TRUE(station_->Ready());
    MpvStream stream(MpvStream::Output::Silent);
    bool finished = false;
    QObject::connect(&stream, &MpvStream::Finished, [&] { finished = true; });
    stream.Create(station_->Url("/once.mp3"), "One second");
    stream.Play();
    EXPECT_TRUE(WaitFor([&] { return finished; }, 10s));
    EXPECT_TRUE(stream.Ended());
    stream.Create(station_->Url("/once.ogg"), "Again");
    EXPECT_FALSE(stream.Ended()) << "a new track has not ended";
}

TEST_F(StreamPlayer, AnAddressThatFailsPlaysNothing)
{
    MpvStream stream(MpvStream::Output::Silent);
    bool started = false;
    QObject::connect(&stream, &MpvStream::Started, [&] { started = true; });
    // Four ways to fail: a path the server answers with 404, port 1 on the local host, a text that
    // is no address, and an empty string.
    for (const std::string& url : {station_->Url("/missing.mp3"), std::string("http://127.0.0.1:1/closed.mp3"),
             std::string("not an address"), std::string()}) {
        stream.Create(url, "Nothing");
        stream.SetVolume(50);
        stream.Play();
        // A condition that never holds, so this only runs the event loop for 500 ms to give a
        // start the chance to show.
        WaitFor([] { return false; }, 500ms);
        EXPECT_FALSE(started) << url;
        EXPECT_FALSE(stream.IsPlaying()) << url;
    }
}

} // namespace
} // namespace corvane::radio

// A QCoreApplication must exist for the event loop that WaitFor drives and for the player's
// signals, so it is made before the tests run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
