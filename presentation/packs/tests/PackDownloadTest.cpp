// Downloads from a real HTTP server on 127.0.0.1: a good pack lands, a damaged one and one whose
// server stops halfway are refused, leaving no file behind and the old pack as it was.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "presentation/packs/PackDownload.h"
#include "presentation/packs/PackFile.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Reads the whole file. A missing file gives an empty string because the stream fails at once.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Serves the downloads folder from a table of file bodies; a file marked broken sends the first half
// of its bytes under the full length and then drops the connection.
class DownloadServer {
public:
    // Binds a free loopback port before the listening thread starts, so Site() is valid as soon as
    // the constructor returns.
    DownloadServer()
    {
        // An unknown name gets 404, a healthy one gets its whole body, and a broken one gets the
        // content provider below.
        server_.Get(R"(/downloads/progr/cards/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            const auto file = files_.find(name);
            if (file == files_.end()) {
                response.status = 404;
                return;
            }
            const std::string& body = file->second;
            if (!broken_.count(name)) {
                response.set_content(body, "application/octet-stream");
                return;
            }
            // The full length is announced, but the provider writes only half the body on its
            // first call and then returns false, which makes cpp-httplib drop the connection. The
            // body is captured by reference, so its table entry must outlive the response.
            response.set_content_provider(body.size(), "application/octet-stream",
                [&body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) sink.write(body.data(), body.size() / 2);
                    return false; // the server goes away in the middle
                });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // stop() must come before join(), because the listening thread does not return until the
    // server is stopped.
    ~DownloadServer()
    {
        server_.stop();
        thread_.join();
    }
    void Put(const std::string& name, std::string body, bool broken = false)
    {
        files_[name] = std::move(body);
        // A later Put of the same name without the flag leaves the name marked broken.
        if (broken) broken_.insert(name);
    }
    QString Site() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

private:
    httplib::Server server_;
    std::map<std::string, std::string> files_;
    std::set<std::string> broken_;
    int port_ = -1;
    std::thread thread_;
};

struct Result {
    bool finished = false;
    bool ok = false;
    qint64 lastReceived = 0;
};

// Polls the event loop for up to 10 seconds, 20 ms of events followed by a 5 ms sleep each round.
// The callbacks write into the local result by reference, so they must fire before Fetch returns.
// On timeout, finished stays false.
Result Fetch(PackDownload& download, const QString& file)
{
    Result result;
    download.Start(
        file, [&](qint64 received, qint64) { result.lastReceived = received; },
        [&](bool ok) {
            result.finished = true;
            result.ok = ok;
        });
    QElapsedTimer clock;
    clock.start();
    while (!result.finished && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return result;
}

// Everything in the folder but the given files: leftovers of a download.
std::vector<std::string> Leftovers(const fs::path& folder, const std::set<std::string>& expected)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!expected.count(entry.path().filename().string())) names.push_back(entry.path().filename().string());
    return names;
}

// server_ is declared last, so it is built after the folder and stopped before the folder is
// removed.
class PackDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // The background sample pack serves as the download. Over 1000 bytes ensures that halving
        // it and cutting 40 bytes both leave a real, damaged pack.
        pack_ = Bytes(fs::path(CORVANE_PACK_SAMPLES) / "QelBackG03.dll");
        ASSERT_GT(pack_.size(), 1000u);
    }
    fs::path Folder() const { return folder_.path().toStdString(); }
    PackLocator Packs() const { return PackLocator({folder_.path()}); }

    QTemporaryDir folder_;
    std::string pack_;
    DownloadServer server_;
};

// Progress must end at the full size, and the landed file must match byte for byte, open as a pack
// and leave no other file in the folder.
TEST_F(PackDownloadTest, AGoodPackLandsUnderItsName)
{
    server_.Put("QelBackG03.dll", pack_);
    PackDownload download(server_.Site(), Packs());
    const Result r = Fetch(download, QStringLiteral("QelBackG03.dll"));
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.lastReceived, qint64(pack_.size()));
    EXPECT_EQ(Bytes(Folder() / "QelBackG03.dll"), pack_);
    EXPECT_TRUE(PackFile(QString::fromStdString((Folder() / "QelBackG03.dll").string())).IsOpen());
    EXPECT_TRUE(Leftovers(Folder(), {"QelBackG03.dll"}).empty());
}

TEST_F(PackDownloadTest, RefusedDownloadsLeaveNothingAndKeepTheOldPack)
{
    // One byte at a third of the way in is flipped and the last 40 bytes are cut.
    std::string damaged = pack_;
    damaged[damaged.size() / 3] ^= 0x5a;
    damaged.resize(damaged.size() - 40);
    server_.Put("QelBackG03.dll", damaged);
    server_.Put("QelCards06A.dll", pack_, true);
    server_.Put("QelRadio.rad", "");
    struct Case {
        const char* file;
        bool oldThere;
    };
    // Each case fails in a different way: a damaged pack, a connection dropped halfway, an empty
    // station list, and an unknown file that gets 404. Cases with an old file present check that
    // it keeps its bytes. Every case checks that nothing else is left in the folder.
    for (const Case c : {Case {"QelBackG03.dll", false}, Case {"QelBackG03.dll", true}, Case {"QelCards06A.dll", false},
             Case {"QelCards06A.dll", true}, Case {"QelRadio.rad", false}, Case {"QelCGraph1.dll", false}}) {
        const fs::path target = Folder() / c.file;
        fs::remove(target);
        if (c.oldThere) std::ofstream(target, std::ios::binary) << "the old pack";
        PackDownload download(server_.Site(), Packs());
        const Result r = Fetch(download, QString::fromLatin1(c.file));
        ASSERT_TRUE(r.finished) << c.file;
        EXPECT_FALSE(r.ok) << c.file;
        if (c.oldThere)
            EXPECT_EQ(Bytes(target), "the old pack") << c.file;
        else
            EXPECT_FALSE(fs::exists(target)) << c.file;
        EXPECT_TRUE(Leftovers(Folder(), {c.file}).empty()) << c.file;
        fs::remove(target);
    }
}

// Both an empty site and a port with no server must still call the finish callback with failure
// and leave the folder empty.
TEST_F(PackDownloadTest, NoSiteOrNoServerFails)
{
    PackDownload none(QString(), Packs());
    EXPECT_FALSE(Fetch(none, QStringLiteral("QelBackG03.dll")).ok);
    // A port nobody listens on: the server's own, once it has stopped, would race; port 9 is discard.
    PackDownload closed(QStringLiteral("http://127.0.0.1:9"), Packs());
    const Result r = Fetch(closed, QStringLiteral("QelBackG03.dll"));
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(Leftovers(Folder(), {}).empty());
}

// A station list holding only comments is refused and not kept. A single station line makes it
// usable, and it lands under its name.
TEST_F(PackDownloadTest, AStationListMustHoldStations)
{
    for (const auto& [body, usable] : {std::pair<std::string, bool> {"# comments only\r\n", false},
             {"# stations\r\nENG LOCAL01#Local#England#http://127.0.0.1/x.mp3#logo#\r\n", true}}) {
        fs::remove(Folder() / "QelRadio.rad");
        server_.Put("QelRadio.rad", body);
        PackDownload download(server_.Site(), Packs());
        const Result r = Fetch(download, QStringLiteral("QelRadio.rad"));
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.ok, usable) << body;
        EXPECT_EQ(fs::exists(Folder() / "QelRadio.rad"), usable) << body;
    }
}

} // namespace
} // namespace corvane
