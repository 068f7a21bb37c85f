// corvane-service: the online service in the foreground; one line "listening on <port>" when ready, a clean
// stop on SIGTERM or SIGINT.
#include "AdminCommands.h"
#include "PasswordHash.h"
#include "ServiceOptions.h"
#include "ServiceServer.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

using namespace corvane::server;

namespace {

int Serve(const ServiceConfig& config)
{
    // The stop signals wait for the watcher thread alone; every thread started after this inherits the mask.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<ServiceServer> server;
    try {
        server = std::make_unique<ServiceServer>(config);
    } catch (const DbError& error) {
        std::cerr << "corvane-service: " << error.what() << "\n";
        return 1;
    }
    const int port = server->Bind();
    if (port < 0) {
        std::cerr << "corvane-service: cannot listen on " << config.host << ":" << config.port << "\n";
        return 1;
    }
    std::thread watcher([&server, stops] {
        int received = 0;
        sigwait(&stops, &received);
        server->Stop();
    });
    std::cout << "listening on " << port << std::endl;
    const bool served = server->Serve();
    // Serve returns only after Stop, which the watcher calls; if serving failed, wake the watcher ourselves.
    if (!served) pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    return served ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!StartSodium()) {
        std::cerr << "corvane-service: libsodium failed to start\n";
        return 1;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedOptions options = ParseOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&options)) {
        std::cerr << "corvane-service: " << error->message << "\n" << Usage();
        return 2;
    }
    if (const auto* parsed = std::get_if<AdminCommand>(&options)) {
        AdminCommand command = *parsed;
        // The key comes on standard input, so it never shows in the process list.
        if (command.action == AdminAction::TourServer) std::getline(std::cin, command.secret);
        const std::string failure = RunAdmin(command);
        if (!failure.empty()) {
            std::cerr << "corvane-service admin: " << failure << "\n";
            return 1;
        }
        return 0;
    }
    return Serve(std::get<ServiceConfig>(options));
}
