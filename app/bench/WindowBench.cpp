// corvane-window-bench: how long the program takes to show its title screen, and how much memory a
// game in the large window holds. Prints one "name: value" line per figure.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <QApplication>
#include <QBuffer>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/recording/GameRecording.h"
#include "presentation/recording/GifWriter.h"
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

        // A game recorded in the small window: a frame whenever the screen is asked for, as the
        // recording timer would, and the cost of a frame that changed everywhere.
        form.ApplyWindowMode(1);
        const std::filesystem::path gifFolder = program.path() / "GIFGame";
        corvane::GameRecording recording(form, std::chrono::hours(1), [] { std::printf("recording failed\n"); });
        recording.Start({gifFolder, corvane::GameRecording::Capture::MainWindow, 100});
        QImage fullFrame;
        double takeMs = 0;
        int takes = 0;
        form.menu().newPlayerButton().click();
        corvane::WaitFor([&] {
            if (form.currentScreen() != corvane::TForm1::Screen::Table) return true;
            const auto before = std::chrono::steady_clock::now();
            recording.TakeFrame();
            takeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
            ++takes;
            if (fullFrame.isNull() && form.session() && form.session()->table().rec.dealPhase == 2)
                fullFrame = form.grab().toImage();
            return false;
        });
        const auto saved = recording.Finish(corvane::GameRecording::LastLook::Skip);
        std::printf("recording: grab, compare and encode per tick ms: %.2f (%d ticks, file %.0f KB)\n",
            takes ? takeMs / takes : 0.0, takes, saved ? std::filesystem::file_size(*saved) / 1024.0 : 0.0);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        corvane::GifWriter writer(out, fullFrame.size());
        constexpr int kFull = 20;
        const auto encodeStart = std::chrono::steady_clock::now();
        for (int i = 0; i < kFull; ++i)
            writer.Add(fullFrame, {0, 0}, 100);
        const double encodeMs
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - encodeStart).count();
        std::printf("recording: encode of a whole %dx%d frame ms: %.2f\n", fullFrame.width(), fullFrame.height(),
            encodeMs / kFull);
    }
    return 0;
}
