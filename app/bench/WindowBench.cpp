// corvane-window-bench: how long the program takes to show its title screen, and how much memory a
// game in the large window holds. Prints one "name: value" line per figure.
#include <chrono>
#include <fstream>
#include <string>

#include <QApplication>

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
        corvane::LocalSeatPlayer player(form, {0, 1});
        form.menu().newPlayerButton().click();
        double peak = 0;
        corvane::WaitFor([&] {
            form.repaint();
            peak = std::max(peak, ResidentMegabytes());
            return form.currentScreen() != corvane::TForm1::Screen::Table;
        });
        std::printf("resident memory during a game in mode 5 MB: %.1f\n", peak);
    }
    return 0;
}
