// corvane-options-bench: how long the options window takes to open over the menu, and how long a change
// of face deck takes until the four sample cards are drawn again. Prints one "name: value" line per
// figure (the slowest of several runs). The packs in the folder given (default: the current folder)
// are copied into the scratch program folder, so the decks they hold are really loaded.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <QApplication>
#include <QComboBox>

#include "app/OptionsBridge.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"
#include "windows/OptionsRules.h"
#include "windows/TFormOptions.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    corvane::InitImages();
    corvane::InstallFontSubstitutes();
    const fs::path packs = argc > 1 ? fs::path(argv[1]) : fs::current_path();

    const corvane::ScratchProgram program("options-bench");
    std::vector<int> decks {0};
    for (const char* file : corvane::windows::kDownloadPacks) {
        std::error_code error;
        if (!fs::copy_file(packs / file, program.path() / file, error)) continue;
        for (int deck = 1; deck <= 47; ++deck)
            if (corvane::windows::kDownloadPacks[corvane::windows::PackOfFaceDeck(deck) - 1] == std::string_view(file)
                && std::find(decks.begin(), decks.end(), deck) == decks.end() && decks.size() < 6)
                decks.push_back(deck);
    }
    if (decks.size() == 1) decks.push_back(1); // no pack: the change falls back, which is timed too

    corvane::AutoPrompts prompts(QStringLiteral("Bench"));
    corvane::TForm1 form(program.Options(), prompts);
    form.show();
    form.StartUp();
    form.EndTitleScreen();
    QApplication::processEvents();
    corvane::OptionsBridge effects(form, prompts, {});

    constexpr int kRuns = 10;
    double openMs = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        corvane::windows::TFormOptions window(effects, corvane::windows::DialogLook {}, run % 9, &form);
        window.show();
        window.repaint();
        openMs = std::max(openMs, MsSince(start));
    }
    std::printf("options window open ms: %.1f\n", openMs);

    corvane::windows::TFormOptions window(effects, corvane::windows::DialogLook {}, 1, &form);
    window.show();
    QApplication::processEvents();
    auto* list = window.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    double switchMs = 0;
    for (int run = 0; run < kRuns; ++run) {
        for (int deck : decks) {
            if (list->currentIndex() == deck) continue;
            const auto start = Clock::now();
            list->setCurrentIndex(deck);
            window.Image1()->repaint();
            switchMs = std::max(switchMs, MsSince(start));
        }
    }
    std::printf("face deck switch ms: %.1f (decks", switchMs);
    for (int deck : decks) std::printf(" %d", deck);
    std::printf(")\n");
    return 0;
}
