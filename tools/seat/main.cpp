// corvane-seat: one seat of a LAN or game-server table without a window, for tests and for trying the protocol.
#include <iostream>

#include <QCoreApplication>
#include <QTimer>

#include "HeadlessSeat.h"

int main(int argc, char** argv)
{
    // The application object must exist before the seat creates its Qt objects and timers.
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const corvane::seat::ParsedOptions parsed = corvane::seat::ParseSeatOptions(args);
    if (!parsed.options) {
        std::cerr << "corvane-seat: " << parsed.error << "\n"
                  << "usage: corvane-seat --host --port <p> --name <name> --players <2|3> [--seed <s>]\n"
                  << "       corvane-seat --join <address> --port <p> --name <name>\n"
                  << "       corvane-seat --online <address> --port <p> --seat <1|2|3> --name <nick> [--service <base> --pw <pw>]\n"
                  << "                    [--comeback <s>]\n";
        // Exit status 2 means bad arguments; 1 means the seat could not start.
        return 2;
    }
    corvane::seat::HeadlessSeat seat(*parsed.options, std::cout);
    // The exit is queued behind a zero timer. Even if Finished is emitted during Start, before
    // app.exec() runs, the exit then takes effect once the loop starts.
    QObject::connect(&seat, &corvane::seat::HeadlessSeat::Finished, &app,
        [](int status) { QTimer::singleShot(0, [status] { QCoreApplication::exit(status); }); });
    if (!seat.Start()) return 1;
    return app.exec();
}
