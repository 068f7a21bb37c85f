/*
 * Starts a private PostgreSQL cluster for the tests. The constructor finds the installed binaries,
 * makes a scratch folder, runs initdb into it and starts pg_ctl on a loopback port picked at
 * random. The first step that fails stores its reason in failure_ and leaves running_ false.
 * FreshDatabase creates numbered databases through the admin "postgres" database and returns their
 * URLs, so it is only useful once the server is running. The destructor stops the server only if
 * it came up, then deletes the scratch folder, and SharedPostgres keeps one such server as a
 * function-local static for the whole program.
 */
#include "PostgresServer.h"

#include <pqxx/pqxx>

#include <arpa/inet.h>
#include <cstdlib>
#include <random>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane::server::testing {

namespace {

bool AsRoot()
{
    // An effective user id of 0 means root; it decides whether commands go through runuser and
    // whether the scratch folder needs a chown.
    return geteuid() == 0;
}

// Runs a command line (as the postgres user when we are root); true when it exits 0.
bool RunAsServerUser(const std::string& command)
{
    // All output is discarded, and std::system gives 0 only when the shell reports exit status 0.
    const std::string line = AsRoot() ? "runuser -u postgres -- " + command : command;
    return std::system((line + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

// Below the kernel's ephemeral range, so no outgoing connection of a test running beside this one can take
// the port between this check and the server's bind.
int FreeLoopbackPort()
{
    // Seeded from random_device, so test processes running side by side are unlikely to pick the
    // same ports.
    std::mt19937 random(std::random_device {}());
    std::uniform_int_distribution<int> pick(10000, 32000);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int port = pick(random);
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        // A successful bind only shows the port was free at this moment; the socket is closed
        // straight away and the port is released for the server.
        const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (free) return port;
    }
    // After 50 taken ports the caller gets 0.
    return 0;
}

std::optional<std::filesystem::path> PostgresServer::Binaries()
{
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return std::nullopt;
    // Takes the first version folder that holds both tools; directory_iterator gives no order, so
    // with several versions installed any of them may be chosen.
    for (const auto& version : std::filesystem::directory_iterator(root, error)) {
        const std::filesystem::path bin = version.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl")) return bin;
    }
    return std::nullopt;
}

PostgresServer::PostgresServer()
{
    const std::optional<std::filesystem::path> bin = Binaries();
    if (!bin) {
        failure_ = "PostgreSQL binaries not found under /usr/lib/postgresql";
        return;
    }
    bin_ = *bin;
    // mkdtemp replaces the XXXXXX in place, so the string's buffer must be writable, and
    // afterwards pattern holds the created folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        failure_ = "no scratch folder";
        return;
    }
    folder_ = pattern;
    // As root, initdb and the server run as postgres, and that user must own the folder to write
    // into it.
    if (AsRoot() && std::system(("chown postgres: " + folder_.string()).c_str()) != 0) {
        failure_ = "cannot hand the scratch folder to the postgres user";
        return;
    }
    const std::string data = (folder_ / "data").string();
    // "-A trust" lets FreshDatabase connect as postgres without a password, and --no-sync skips
    // flushing the new cluster to disk.
    if (!RunAsServerUser((bin_ / "initdb").string() + " -D " + data + " -A trust -U postgres --no-sync")) {
        failure_ = "initdb failed";
        return;
    }
    // A port taken by a test beside this one between the check and the bind: start again on another.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        // Every attempt picks a new port, but a start that fails for another reason fails on all
        // three attempts.
        port_ = FreeLoopbackPort();
        // -k puts the server's Unix socket in the scratch folder, so it is deleted along with the
        // folder.
        const std::string options = "-p " + std::to_string(port_) + " -k " + folder_.string() +
                                    " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200";
        // -w -t 60 makes pg_ctl wait up to 60 seconds for the server to accept connections, so
        // running_ true means it is ready.
        running_ = RunAsServerUser((bin_ / "pg_ctl").string() + " -D " + data + " -w -t 60 -l " +
                                   (folder_ / "log").string() + " -o '" + options + "' start");
    }
    if (!running_) failure_ = "pg_ctl start failed (see " + (folder_ / "log").string() + ")";
}

PostgresServer::~PostgresServer()
{
    // Fast mode drops connected clients. The server is stopped before the folder holding its data
    // directory is removed.
    if (running_)
        RunAsServerUser((bin_ / "pg_ctl").string() + " -D " + (folder_ / "data").string() + " -w -m fast stop");
    std::error_code error;
    // The error_code overload keeps the destructor from throwing; folder_ stays empty when no
    // binaries were found or mkdtemp failed.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
}

std::string PostgresServer::FreshDatabase()
{
    const std::string base = "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/";
    // The counter belongs to the server, so tests sharing SharedPostgres each get their own
    // database: "service1", then "service2", and so on.
    const std::string name = "service" + std::to_string(++databases_);
    pqxx::connection admin(base + "postgres");
    // CREATE DATABASE cannot run inside a transaction block, hence a nontransaction.
    pqxx::nontransaction create(admin);
    create.exec("CREATE DATABASE " + name);
    return base + name;
}

PostgresServer& SharedPostgres()
{
    // A function-local static is built once, on the first call, even with concurrent callers, and
    // destroyed at program exit.
    static PostgresServer server;
    return server;
}

} // namespace corvane::server::testing
