// corvane-gameload --port-base <p> --tables <n> [--host <address>] [--seconds <s>] [--think <ms>]: three
// rule-playing seats at each of the game server's tables, playing game after game on one thread (at full
// speed, or waiting a while before each answer as a player would), then the figures: games, relayed frames,
// relay latency p50 and p99, frames lost.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "LoadTable.h"
#include "server/gameserver/ProgramStart.h"

using namespace corvane::gameload;
namespace asio = boost::asio;

namespace {

struct Options {
    int portBase = 0;
    int tables = 0;
    std::string host = "127.0.0.1";
    int seconds = 10;
    int thinkMs = 0;
};

// The value into `into` when it is a whole number from min to max.
bool Take(const std::string& text, int& into, int min, int max)
{
    const auto value = corvane::gameserver::Whole(std::string_view(text), min, max);
    if (value) into = *value;
    return value.has_value();
}

bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        bool good = true;
        if (name == "--port-base") good = Take(value, options.portBase, 1, 65535);
        else if (name == "--tables") good = Take(value, options.tables, 1, 10000);
        else if (name == "--seconds") good = Take(value, options.seconds, 1, 3600);
        else if (name == "--think") good = Take(value, options.thinkMs, 0, 60000);
        else if (name == "--host") options.host = value;
        else return false;
        if (!good) return false;
    }
    return options.portBase && options.tables && options.portBase + options.tables - 1 <= 65535;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: corvane-gameload --port-base <p> --tables <n> [--host <address>] [--seconds <s>]\n"
                     "                        [--think <ms before each answer, 0: full speed>]\n";
        return 2;
    }
    corvane::gameserver::RaiseDescriptorLimit();
    boost::system::error_code error;
    const auto address = asio::ip::make_address(options.host, error);
    if (error) {
        std::cerr << "corvane-gameload: not an address: " << options.host << "\n";
        return 2;
    }

    asio::io_context io(1);
    LoadStats stats;
    std::vector<std::unique_ptr<LoadTable>> tables;
    for (int t = 0; t < options.tables; ++t) {
        const asio::ip::tcp::endpoint server(address, static_cast<std::uint16_t>(options.portBase + t));
        tables.push_back(std::make_unique<LoadTable>(io, server, std::chrono::milliseconds(options.thinkMs), stats));
        // The tables come in over the first second.
        tables.back()->Start(std::chrono::milliseconds(1000 * t / options.tables));
    }
    const auto start = LoadTable::Clock::now();
    asio::steady_timer clock(io);
    clock.expires_after(std::chrono::seconds(options.seconds));
    // Time is up: nobody answers any more; two seconds later whatever has not arrived is lost.
    clock.async_wait([&](const boost::system::error_code&) {
        for (auto& table : tables)
            table->FallQuiet();
        clock.expires_after(std::chrono::seconds(2));
        clock.async_wait([&](const boost::system::error_code&) {
            for (auto& table : tables)
                table->Tally();
            io.stop();
        });
    });
    io.run();
    const double seconds = std::chrono::duration<double>(LoadTable::Clock::now() - start).count() - 2;

    std::printf("tables: %d\n", options.tables);
    std::printf("seats: %d\n", 3 * options.tables);
    std::printf("think: %d ms\n", options.thinkMs);
    std::printf("games: %llu\n", static_cast<unsigned long long>(stats.games));
    std::printf("broken games: %llu\n", static_cast<unsigned long long>(stats.brokenGames));
    std::printf("frames: %llu\n", static_cast<unsigned long long>(stats.frames));
    std::printf("relay latency p50: %.3f ms\n", stats.Quantile(0.5));
    std::printf("relay latency p99: %.3f ms\n", stats.Quantile(0.99));
    std::printf("lost frames: %llu\n", static_cast<unsigned long long>(stats.lostFrames));
    std::printf("unreadable frames: %llu\n", static_cast<unsigned long long>(stats.unreadable));
    std::printf("seconds: %.1f\n", seconds);
    std::printf("frames per second: %.0f\n", static_cast<double>(stats.frames) / seconds);
    return stats.lostFrames == 0 && stats.brokenGames == 0 && stats.unreadable == 0 ? 0 : 1;
}
