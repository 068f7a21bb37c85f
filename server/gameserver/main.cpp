// corvane-gameserver: the tournament's game server in the foreground. One thread serves every table: a
// frame costs microseconds to check and relay, so one core holds thousands of connections, and the
// tables need no locks. Prints "listening on <p>..<p+n-1>" when ready and stops cleanly on SIGTERM.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include <boost/asio.hpp>
#include <sodium.h>

#include "DeckSources.h"
#include "GameServerOptions.h"
#include "ProgramStart.h"
#include "TablePort.h"
#include "TourReporter.h"

using namespace corvane::gameserver;

namespace {

std::string ReadKey(const GameServerOptions& options)
{
    std::string key;
    if (!options.keyFile.empty()) {
        std::ifstream file(options.keyFile);
        std::getline(file, key);
    } else if (const char* fromEnvironment = std::getenv("CORVANE_GAMESERVER_KEY")) {
        key = fromEnvironment;
    }
    return key;
}

// Nobody to tell: games are played and their results only printed.
class NoService final : public TablePort::Watcher {
public:
    void GameStarted(int) override { }
    void GameEnded(int, const GameReport&) override { }
};

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = ParseGameServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<GameServerOptionsError>(&parsed)) {
        std::cerr << "corvane-gameserver: " << error->message << "\n" << GameServerUsage();
        return 2;
    }
    const GameServerOptions& options = std::get<GameServerOptions>(parsed);
    if (sodium_init() < 0) {
        std::cerr << "corvane-gameserver: libsodium failed to start\n";
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);
    RaiseDescriptorLimit();

    NoService noService;
    std::unique_ptr<TourReporter> reporter;
    if (!options.service.empty()) {
        TourService service {options.service, ReadKey(options), options.gid, options.address, options.portBase};
        reporter = std::make_unique<TourReporter>(service, [](const std::string& line) {
            std::cerr << "corvane-gameserver: " << line << std::endl;
        });
    }
    TablePort::Watcher& watcher = reporter ? static_cast<TablePort::Watcher&>(*reporter) : noService;

    boost::asio::io_context io(1);
    std::vector<std::unique_ptr<TablePort>> tables;
    for (int t = 1; t <= options.tables; ++t) {
        // Each table its own seeded sequence, so a table's deals do not depend on the others' pace.
        DeckSource deal = options.seed ? SeededDeckSource(*options.seed + static_cast<std::uint64_t>(t) - 1)
                                       : SecureDeckSource();
        const auto port = static_cast<std::uint16_t>(options.portBase + t - 1);
        tables.push_back(std::make_unique<TablePort>(io, t, port, std::move(deal), options.times, watcher));
        try {
            tables.back()->Listen();
        } catch (const boost::system::system_error& error) {
            std::cerr << "corvane-gameserver: cannot listen on " << port << ": " << error.what() << "\n";
            return 1;
        }
    }
    boost::asio::signal_set stops(io, SIGTERM, SIGINT);
    stops.async_wait([&](const boost::system::error_code&, int) {
        for (auto& table : tables)
            table->Stop();
    });
    std::cout << "listening on " << options.portBase << ".." << options.portBase + options.tables - 1 << std::endl;
    if (reporter) reporter->ServerOn(true);
    io.run();
    if (reporter) reporter->ServerOn(false);
    return 0;
}
