/*
 * Queues HTTP jobs for one worker thread that owns the httplib client and runs them in order: Post
 * appends under mutex_ and wakes it, Flush waits for an empty queue with no job running, and the
 * destructor joins once the queue has drained. A game's start reads the three nicks at a table
 * into players_; its end reads each player's score and game count, adds the result with AfterGame
 * and writes back score, count and rating. players_ is touched only on the worker thread. Failures
 * are only logged.
 */
#include "TourReporter.h"

#include <httplib.h>

#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace corvane::gameserver {

namespace {

constexpr const char* kTourPath = "/qel/tour.php";

// The fields of the first record of a reply: "$f1 f2 … fn*".
std::vector<std::string> FirstRecord(const std::string& body)
{
    std::vector<std::string> fields;
    // A reply missing either marker gives no fields; "x$ann 12 3*" gives ann, 12 and 3.
    const auto start = body.find('$');
    if (start == std::string::npos) return fields;
    const auto end = body.find('*', start);
    if (end == std::string::npos) return fields;
    std::istringstream words(body.substr(start + 1, end - start - 1));
    for (std::string word; words >> word;)
        fields.push_back(word);
    return fields;
}

// One request to the tournament address; a service that does not answer is asked twice more, after half a
// second and after a second, so a restart of the service does not lose a game's results.
std::optional<std::string> Ask(httplib::Client& client, const std::string& body)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(500 * attempt));
        const auto reply = client.Post(kTourPath, body, "application/x-www-form-urlencoded");
        // No reply, or any status but 200, counts as a failed try.
        if (reply && reply->status == 200) return reply->body;
    }
    return std::nullopt;
}

// Accepted only when the whole text is the number: "12" gives 12, while "12x", an empty text or an
// out-of-range value give nothing.
std::optional<long long> Number(const std::string& text)
{
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

// Example: score 10 over 4 games and a result of 6 give score 16, kon 5 and rating 3, the integer
// division truncating toward zero.
TourRecord AfterGame(const TourRecord& before, int result)
{
    TourRecord after;
    after.score = before.score + result;
    after.kon = before.kon + 1;
    after.rating = after.score / after.kon;
    return after;
}

// worker_ is declared last, so the thread starts only after the queue, the mutex and the
// conditions exist.
TourReporter::TourReporter(TourService service, std::function<void(const std::string&)> log)
    : service_(std::move(service))
    , log_(std::move(log))
    , worker_([this] { Run(); })
{
}

TourReporter::~TourReporter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void TourReporter::Post(Job job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void TourReporter::Flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void TourReporter::Run()
{
    httplib::Client client(service_.base);
    client.set_connection_timeout(3);
    client.set_read_timeout(10);
    client.set_keep_alive(true);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // What was asked before the stop is still told: the last is the server going off.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before unlocking, so Flush cannot return in the gap where the queue is empty but a
        // job is still running.
        busy_ = true;
        // The request runs without the lock, so Post from the tables never waits on the network.
        lock.unlock();
        job(client);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void TourReporter::ServerOn(bool on)
{
    Post([this, on](httplib::Client& client) {
        // The key is checked when the job runs; with an empty key nothing is sent.
        if (service_.key.empty()) {
            log_("service: no game server key, the server record is left as it is");
            return;
        }
        const std::string body = std::string("serverstate=") + (on ? "Y" : "N") + "&gid=" +
                                 std::to_string(service_.gid) + "&key=" + service_.key + "&address=" +
                                 service_.address + "&port=" + std::to_string(service_.basePort);
        const auto reply = Ask(client, body);
        // Only a reply starting with "ok" counts as done.
        if (!reply || reply->rfind("ok", 0) != 0)
            log_(std::string("service: the server record was not set ") + (on ? "on" : "off"));
    });
}

void TourReporter::GameStarted(int table)
{
    Post([this, table](httplib::Client& client) { ReadPlayers(client, table); });
}

void TourReporter::GameEnded(int table, const GameReport& report)
{
    // The report is copied into the job because the job runs after this call returns.
    Post([this, table, report](httplib::Client& client) { SaveResults(client, table, report); });
}

void TourReporter::ReadPlayers(httplib::Client& client, int table)
{
    std::array<std::string, 3> nicks;
    for (int place = 1; place <= 3; ++place) {
        const std::string body = "readclient" + std::to_string(place) + "=0&gid=" + std::to_string(service_.gid) +
                                 "&num=" + std::to_string(table);
        const auto reply = Ask(client, body);
        const auto fields = reply ? FirstRecord(*reply) : std::vector<std::string>{};
        // A free place reads "X 0 0 0 X X X X".
        if (!fields.empty() && fields.front() != "X") nicks[place - 1] = fields.front();
        else log_("service: table " + std::to_string(table) + " place " + std::to_string(place) + " not read");
    }
    // A place that was not read stays an empty nick, which SaveResults skips.
    players_[table] = nicks;
}

bool TourReporter::SaveValue(httplib::Client& client, const std::string& suffix, const std::string& field,
    const std::string& nick, long long value)
{
    const std::string body = "place" + suffix + "=0&" + field + "=" + std::to_string(value) + "&nick=" + nick +
                             "&key=" + service_.key;
    const auto reply = Ask(client, body);
    // Any reply holding a record marker counts as saved.
    return reply && reply->find('$') != std::string::npos;
}

void TourReporter::SaveResults(httplib::Client& client, int table, const GameReport& report)
{
    const auto found = players_.find(table);
    if (found == players_.end()) {
        log_("service: table " + std::to_string(table) + ": nobody known at the table, results not saved");
        return;
    }
    const std::array<std::string, 3> nicks = found->second;
    // Erased before the key check, so a table's nicks serve at most one game's end.
    players_.erase(found);
    if (service_.key.empty()) {
        log_("service: no game server key, results of table " + std::to_string(table) + " not saved");
        return;
    }
    for (int seat = 1; seat <= 3; ++seat) {
        const std::string& nick = nicks[seat - 1];
        if (nick.empty()) continue;
        const auto reply = Ask(client, "readrating1=0&nick=" + nick);
        const auto fields = reply ? FirstRecord(*reply) : std::vector<std::string>{};
        // More than three fields are needed; the second and third are read as the score and the
        // game count.
        const auto score = fields.size() > 3 ? Number(fields[1]) : std::nullopt;
        const auto kon = fields.size() > 3 ? Number(fields[2]) : std::nullopt;
        if (!score || !kon) {
            log_("service: the record of " + nick + " was not read, its result not saved");
            continue;
        }
        const TourRecord after = AfterGame(TourRecord {*score, *kon, 0}, report.results[seat]);
        // Writes stop at the first failure: a failed score write leaves kon and rating untouched.
        if (!SaveValue(client, "s", "score1", nick, after.score) || !SaveValue(client, "k", "kon1", nick, after.kon)
            || !SaveValue(client, "r", "rating1", nick, after.rating))
            log_("service: the result of " + nick + " was not saved");
    }
}

} // namespace corvane::gameserver
