/*
 * Sets up the HTTP service. The constructor migrates the database on one leased connection and
 * registers the routes; Bind then binds the port, Serve blocks accepting requests, and Stop,
 * called from another thread, ends Serve. Each POST endpoint turns the request into a Caller, runs
 * Dispatch with the shared pool, login checks and write limiter, sets the session cookie when the
 * reply carries a token, and sends the body in code page 1251. GET routes serve the caller's
 * address, database pages, the music list and tracks, card files and account pictures. serving_
 * and stopRequested_ let a Stop that comes before or during Serve's start still take effect.
 */
#include "ServiceServer.h"

#include "ClubPage.h"
#include "Dispatch.h"
#include "FieldRules.h"
#include "FilePath.h"
#include "Migrations.h"
#include "MusicList.h"
#include "SitePages.h"
#include "storage/Cp1251.h"

#include <httplib.h>

#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <fstream>
#include <sstream>
#include <thread>

namespace corvane::server {

namespace {

constexpr std::string_view kSessionCookie = "QelSession";
// Twelve hours, used both for the login checks and for the cookie's Max-Age.
constexpr std::int64_t kSessionSeconds = 12 * 3600;
constexpr std::chrono::minutes kRememberLogin{10};
constexpr int kListenBacklog = 1024;
// Each open connection holds a request thread, so a connection serves a bounded number of requests and an
// idle one is closed soon; connections beyond the threads wait their turn.
constexpr std::size_t kKeepAliveRequests = 100;
constexpr time_t kKeepAliveSeconds = 1;

// Walks the Cookie header's semicolon-separated items and returns the value of the first one
// beginning with "QelSession=". "a=1; QelSession=xyz" gives "xyz", and a header without such an
// item gives an empty token.
std::string SessionToken(const httplib::Request& request)
{
    const std::string cookies = request.get_header_value("Cookie");
    const std::string prefix = std::string(kSessionCookie) + "=";
    std::size_t at = 0;
    while (at < cookies.size()) {
        while (at < cookies.size() && (cookies[at] == ' ' || cookies[at] == ';')) ++at;
        // find gives npos when no ";" is left, so min clamps the end to the header's length and
        // the loop ends.
        const std::size_t end = std::min(cookies.find(';', at), cookies.size());
        const std::string_view item = std::string_view(cookies).substr(at, end - at);
        if (item.starts_with(prefix)) return std::string(item.substr(prefix.size()));
        at = end;
    }
    return {};
}

// The whole file, or 404 when there is none.
void SendFile(const std::optional<std::filesystem::path>& file, const char* type, httplib::Response& response)
{
    std::ifstream in;
    // With no path the stream stays closed, so a missing name gets the same 404 as an unreadable
    // file.
    if (file) in.open(*file, std::ios::binary);
    if (!in.is_open()) {
        response.status = 404;
        response.set_content("not found\n", "text/plain");
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    response.set_content(bytes.str(), type);
}

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

ServiceServer::ServiceServer(ServiceConfig config)
    : config_(std::move(config)), pool_(config_.db, config_.connections), auth_(kRememberLogin, kSessionSeconds),
      limiter_(config_.writesPerSecond, config_.writeBurst),
      http_(std::make_unique<httplib::Server>())
{
    // Migration runs before any route is registered, so every request meets the migrated schema.
    Migrate(*pool_.Acquire());
    Route();
}

ServiceServer::~ServiceServer() = default;

void ServiceServer::Route()
{
    const std::size_t threads = config_.threads;
    // The library's task queue is replaced so that the number of request threads follows
    // --threads.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(config_.limits.maxBody);
    http_->set_read_timeout(5, 0);
    http_->set_keep_alive_max_count(kKeepAliveRequests);
    http_->set_keep_alive_timeout(kKeepAliveSeconds);
    http_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        // Replies are small and written in pieces: without this each waits for the delayed ACK.
        const int on = 1;
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // The socket seen here is the one Bind later makes listen again with a longer queue.
        listenSocket_ = sock;
    });
    http_->set_write_timeout(5, 0);

    const auto post = [this](const char* path, Endpoint endpoint) {
        http_->Post(path, [this, endpoint](const httplib::Request& request, httplib::Response& response) {
            // Each request carries its cookie token, its remote address and the current second.
            const Caller caller{SessionToken(request), request.remote_addr, NowSeconds()};
            DispatchParts parts{pool_, auth_, limiter_, config_.limits};
            const ServiceReply reply = Dispatch(endpoint, request.body, caller, parts);
            // The cookie is set only when the operation returned a token, and its lifetime matches
            // the session's.
            if (!reply.session.empty())
                response.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + reply.session +
                                                      "; Path=/; HttpOnly; Max-Age=" + std::to_string(kSessionSeconds));
            // The body is converted from UTF-8 to code page 1251 just before sending, matching the
            // announced charset.
            response.set_content(storage::Cp1251FromUtf8(reply.body), "text/plain; charset=windows-1251");
        });
    };
    post("/qel/account.php", Endpoint::Account);
    post("/qel/results.php", Endpoint::Results);
    post("/qel/chat.php", Endpoint::Chat);
    post("/qel/stat.php", Endpoint::Stat);
    post("/qel/tour.php", Endpoint::Tour);

    http_->Get("/get_ip.php", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.remote_addr, "text/plain");
    });
    // A page whose database work throws DbError answers 503 with a plain message instead of a
    // page.
    const auto page = [this](const char* path, std::string (*make)(SqlConnection&)) {
        http_->Get(path, [this, make](const httplib::Request&, httplib::Response& response) {
            try {
                response.set_content(make(*pool_.Acquire()), "text/html; charset=utf-8");
            } catch (const DbError&) {
                response.status = 503;
                response.set_content("database error, try again\n", "text/plain");
            }
        });
    };
    page("/qel/config.php", ConfigPage);
    page("/qel/news.php", NewsPage);
    page("/qel/club.php", ClubPage);
    // The club page answers under both paths.
    page("/club", ClubPage);

    // The game reads the music list as UTF-8 lines and streams each track from "/musik/" + its line.
    const auto music = [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(MusicList(config_.files), "text/plain; charset=utf-8");
    };
    http_->Get("/qel/music.php", music);
    http_->Get("/musik/_playlist.html", music);
    // The pattern takes a single path segment. TrackFile gives nothing for a name that is not
    // allowed or not there, and SendFile answers that with 404.
    http_->Get(R"(/musik/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1].str();
        SendFile(TrackFile(config_.files, name), TrackType(name), response);
    });

    http_->Get(R"(/downloads/progr/cards/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        // The part after "cards/" may contain slashes and is passed to FileInFolder as it stands.
        SendFile(FileInFolder(config_.files, request.matches[1].str()), "application/octet-stream", response);
    });
    // Account pictures lie in the downloads folder's "pictures" folder under the nick's key.
    http_->Get(R"(/qel/pictures/([^/]+)\.jpg)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string nick = request.matches[1].str();
        std::optional<std::filesystem::path> file;
        // An invalid nick leaves no file and gets 404. A valid one is looked up under its
        // case-folded key, so "Bob.jpg" and "bob.jpg" serve the same picture.
        if (ValidNick(nick)) file = FileInFolder(PicturesFolder(config_.files), NickKey(nick) + ".jpg");
        SendFile(file, "image/jpeg", response);
    });
}

int ServiceServer::Bind()
{
    // Port 0 binds any free port and returns it, and a failed bind to a fixed port gives -1. Only
    // a positive port goes on to the longer listen queue.
    const int port = config_.port == 0 ? http_->bind_to_any_port(config_.host)
                                       : (http_->bind_to_port(config_.host, config_.port) ? config_.port : -1);
    // The library listens with a queue of 5; a burst of new connections would overflow it, so the socket
    // listens again with a longer one.
    if (port > 0 && listenSocket_ >= 0) ::listen(listenSocket_, kListenBacklog);
    return port;
}

bool ServiceServer::Serve()
{
    // serving_ is set before stopRequested_ is read. A Stop arriving in between either sees
    // serving_ and waits for the listener, or its flag is seen here and Serve returns without
    // listening.
    serving_ = true;
    if (stopRequested_) {
        serving_ = false;
        return true;
    }
    const bool served = http_->listen_after_bind();
    serving_ = false;
    return served;
}

void ServiceServer::Stop()
{
    stopRequested_ = true;
    // The HTTP server ignores a stop until it is listening.
    while (serving_ && !http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_->stop();
}

} // namespace corvane::server
