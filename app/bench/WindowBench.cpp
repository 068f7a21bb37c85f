// corvane-window-bench: how long the program takes to show its title screen, and how much memory a
// game in the large window holds. Prints one "name: value" line per figure.
#include <chrono>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace {

// Resident memory of this process in megabytes, from the kernel's status file.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    corvane::InitImages();
    corvane::InstallFontSubstitutes();

    const corvane::ScratchProgram program("bench");
    corvane::AutoPrompts prompts(QStringLiteral("Bench"));
    {
        corvane::TForm1 form(program.Options(), prompts);
        form.show();
        form.StartUp();
        form.repaint(); // the title screen is on screen
        const double startMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("start to title screen ms: %.1f\n", startMs);

        form.EndTitleScreen();
        form.ApplyWindowMode(5);
        form.menu().newPlayerButton().click();
        corvane::TableScreen& table = form.table();
        table.presenter().SetPauseScale(0);
        table.presenter().SetTickInterval(1);
        double peak = 0;
        QElapsedTimer clock;
        clock.start();
        while (form.currentScreen() == corvane::TForm1::Screen::Table && clock.elapsed() < 60000) {
            QApplication::processEvents();
            corvane::StepLocalPlayer(table);
            form.repaint();
            peak = std::max(peak, ResidentMegabytes());
        }
        std::printf("resident memory during a game in mode 5 MB: %.1f\n", peak);
    }
    return 0;
}
