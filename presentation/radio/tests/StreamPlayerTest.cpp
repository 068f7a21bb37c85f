// The real stream player on streams served from this machine: never the internet.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "presentation/radio/MpvStream.h"

namespace corvane::radio {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// A tone of `seconds` made by sox in the given format.
std::string Tone(const fs::path& folder, const std::string& extension, int seconds)
{
    const fs::path file = folder / ("tone-" + std::to_string(seconds) + "." + extension);
    const int status = QProcess::execute(QStringLiteral("sox"),
        {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
            QStringLiteral("2"), QString::fromStdString(file.string()), QStringLiteral("synth"),
            QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440"), QStringLiteral("vol"),
            QStringLiteral("0.3")});
    if (status != 0) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An HTTP server on 127.0.0.1 and a free port: "/endless.<ext>" sends the tone again and again at
// about twice its playing rate, as a radio station would; "/once.<ext>" sends a short tone once.
class LocalStation {
public:
    LocalStation()
        : folder_(fs::temp_directory_path() / ("radio-station-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder_);
        for (const std::string ext : {"mp3", "ogg"}) {
            endless_[ext] = Tone(folder_, ext, 10);
            once_[ext] = Tone(folder_, ext, 1);
        }
        server_.Get(R"(/endless\.(mp3|ogg))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string ext = request.matches[1];
            const std::string& bytes = endless_[ext];
            response.set_header("icy-name", "Local Radio");
            response.set_chunked_content_provider(ContentType(ext),
                [this, &bytes](std::size_t, httplib::DataSink& sink) {
                    constexpr std::size_t kChunk = 16 * 1024;
                    for (std::size_t at = 0; at < bytes.size() && !stopping_; at += kChunk) {
                        if (!sink.write(bytes.data() + at, std::min(kChunk, bytes.size() - at))) return false;
                        std::this_thread::sleep_for(250ms);
                    }
                    return !stopping_.load();
                });
        });
        server_.Get(R"(/once\.(mp3|ogg))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string ext = request.matches[1];
            response.set_content(once_[ext], ContentType(ext));
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LocalStation()
    {
        stopping_ = true;
        server_.stop();
        thread_.join();
        fs::remove_all(folder_);
    }

    bool Ready() const { return port_ > 0 && !endless_.at("mp3").empty() && !endless_.at("ogg").empty(); }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    static const char* ContentType(const std::string& ext) { return ext == "mp3" ? "audio/mpeg" : "audio/ogg"; }

    fs::path folder_;
    std::map<std::string, std::string> endless_;
    std::map<std::string, std::string> once_;
    httplib::Server server_;
    int port_ = -1;
    std::atomic<bool> stopping_ {false};
    std::thread thread_;
};

class StreamPlayer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { station_ = new LocalStation; }
    static void TearDownTestSuite() { delete station_; }
    static LocalStation* station_;
};
LocalStation* StreamPlayer::station_ = nullptr;

TEST_F(StreamPlayer, PlaysAStationNamedAtItsVolumeAndStops)
{
    ASSERT_TRUE(station_->Ready()) << "sox could not make the tones";
    for (const std::string ext : {"mp3", "ogg"}) {
        SCOPED_TRACE(ext);
        MpvStream stream(MpvStream::Output::Silent);
        ASSERT_TRUE(stream.IsReady());
        bool started = false;
        QObject::connect(&stream, &MpvStream::Started, [&] { started = true; });

        QElapsedTimer clock;
        clock.start();
        stream.Create(station_->Url("/endless." + ext), "Радио Local");
        stream.SetVolume(40);
        stream.Play();
        ASSERT_TRUE(WaitFor([&] { return started; }, 10s));
        const qint64 startMs = clock.elapsed();
        std::printf("%s stream: playing %lld ms after the click\n", ext.c_str(), static_cast<long long>(startMs));
        EXPECT_LT(startMs, 2000);

        ASSERT_TRUE(WaitFor([&] { return stream.Position() > 0.5; }, 5s));
        const double first = stream.Position();
        ASSERT_TRUE(WaitFor([&] { return stream.Position() > first + 1.0; }, 5s)) << "the position stands still";
        EXPECT_TRUE(stream.IsPlaying());
        EXPECT_EQ(stream.Title(), QStringLiteral("Радио Local"));
        EXPECT_TRUE(WaitFor([&] { return stream.Volume() == 40; }, 2s)) << stream.Volume();
        stream.SetVolume(75);
        EXPECT_TRUE(WaitFor([&] { return stream.Volume() == 75; }, 2s)) << stream.Volume();
        stream.SetVolume(250);
        EXPECT_TRUE(WaitFor([&] { return stream.Volume() == 100; }, 2s)) << stream.Volume();

        stream.Stop();
        EXPECT_TRUE(WaitFor([&] { return !stream.IsPlaying(); }, 2s));
        EXPECT_LT(stream.Position(), 0);
        EXPECT_FALSE(stream.Ended()) << "a stopped station has not ended";

        started = false;
        stream.Play();
        EXPECT_TRUE(WaitFor([&] { return started; }, 10s)) << "playing again after a stop";
    }
}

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
    for (const std::string& url : {station_->Url("/missing.mp3"), std::string("http://127.0.0.1:1/closed.mp3"),
             std::string("not an address"), std::string()}) {
        stream.Create(url, "Nothing");
        stream.SetVolume(50);
        stream.Play();
        WaitFor([] { return false; }, 500ms);
        EXPECT_FALSE(started) << url;
        EXPECT_FALSE(stream.IsPlaying()) << url;
    }
}

} // namespace
} // namespace corvane::radio

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
