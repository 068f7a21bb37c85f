// An HTTP server on 127.0.0.1 and a free port for the radio's tests: tones made by sox as a station
// and as tracks, and pages the test sets (the publisher's music list). Never the internet.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <httplib.h>

namespace corvane::radio {

namespace fs = std::filesystem;

// Runs the event loop until the condition holds; false when the limit passed first.
inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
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
inline std::string Tone(const fs::path& folder, const std::string& extension, int seconds)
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
// about twice its playing rate, as a radio station would; "/once.<ext>" sends a short tone once; any
// other path answers the page set for it, or 404.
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
                        std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    }
                    return !stopping_.load();
                });
        });
        server_.Get(R"(/once\.(mp3|ogg))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string ext = request.matches[1];
            response.set_content(once_[ext], ContentType(ext));
        });
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(pagesMutex_);
            const auto page = pages_.find(request.path);
            if (page == pages_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(page->second, "text/html; charset=utf-8");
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
    std::string Url(const std::string& path) const { return Site() + path; }
    // The scheme, host and port, as the game takes its publisher's site.
    std::string Site() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetPage(const std::string& path, std::string body)
    {
        const std::lock_guard lock(pagesMutex_);
        pages_[path] = std::move(body);
    }

private:
    static const char* ContentType(const std::string& ext) { return ext == "mp3" ? "audio/mpeg" : "audio/ogg"; }

    fs::path folder_;
    std::map<std::string, std::string> endless_;
    std::map<std::string, std::string> once_;
    std::mutex pagesMutex_;
    std::map<std::string, std::string> pages_;
    httplib::Server server_;
    int port_ = -1;
    std::atomic<bool> stopping_ {false};
    std::thread thread_;
};

} // namespace corvane::radio
