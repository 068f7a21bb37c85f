// corvane-menu-bench [seconds]: times the title screen's ticks for two seconds, then leaves the main
// menu of window mode 5 alone for a while (10 s by default) with its flames, side pictures, calendar,
// clock and statistics panel running, and prints the process's processor time over the wall time: the
// share of one core the idle menu costs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/TitleScreen.h"
#include "resources/Images.h"
#include "storage/SettingsFile.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"

namespace {

double ProcessSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Lets the title screen run for two seconds and prints how regularly `Timer1` ticked: a tick that comes a
// whole period late has dropped a frame.
void TimeTitleTicks(QApplication& app, corvane::TForm1& form)
{
    constexpr int kSeconds = 2;
    const int period = corvane::TitleScreen::kTickMs;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ticks;
    const QMetaObject::Connection counting
        = QObject::connect(&form.title().timer1(), &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed()); });
    while (clock.elapsed() < kSeconds * 1000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(counting);
    qint64 longest = 0;
    int dropped = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const qint64 gapMs = (ticks[i] - ticks[i - 1]) / 1'000'000;
        longest = std::max(longest, gapMs);
        dropped += static_cast<int>(std::max<qint64>(0, gapMs / period - 1));
    }
    std::printf("title screen: %zu ticks of %d ms in %d s (%d expected), longest gap %lld ms, dropped frames %d\n",
        ticks.size(), period, kSeconds, kSeconds * 1000 / period, static_cast<long long>(longest), dropped);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    corvane::InitImages();
    corvane::InstallFontSubstitutes();
    corvane::ScratchProgram folder("menu-bench");
    corvane::storage::Settings settings;
    settings.windowSize = 5;
    settings.music = false;
    settings.sound = false;
    corvane::storage::SaveSettings(settings, corvane::storage::ProgramFiles::In(folder.path(), folder.path()), false);
    corvane::TForm1::Options options = folder.Options();
    // The calendar pack the build makes, so its pages are part of the screen.
    options.packFolders.push_back(CORVANE_BUILD_DIR);
    corvane::CountingPrompts prompts;
    corvane::TForm1 form(options, prompts);
    form.show();
    if (!form.StartUp()) return 1;
    TimeTitleTicks(app, form);
    form.EndTitleScreen();
    // The first paint of the whole screen is not what the idle menu costs.
    QTimer::singleShot(500, &app, [] {});
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);

    const double cpuBefore = ProcessSeconds();
    QElapsedTimer wall;
    wall.start();
    double cpu = 0;
    double wallSeconds = 0;
    bool ticking = false;
    // Measured before quitting: quitting closes the window, which stops the menu's timer.
    QTimer::singleShot(seconds * 1000, &app, [&] {
        cpu = ProcessSeconds() - cpuBefore;
        wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
        ticking = form.menu().timer1().isActive();
        QApplication::quit();
    });
    app.exec();
    std::printf("idle menu, mode 5: %.2f s of processor in %.2f s: %.1f %% of one core (flame ticks: %s)\n", cpu,
        wallSeconds, 100.0 * cpu / wallSeconds, ticking ? "running" : "stopped");
    return 0;
}
