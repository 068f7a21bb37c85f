// corvane-screenshots <folder>: plays a seeded offline game in the small and the large window and
// saves what a player sees at four moments: the menu, a hand during bidding, a trick on the table and
// the final score. Run it under a real display (xvfb-run) to see the window as the player does.
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane;

void Save(QWidget& window, const fs::path& folder, int mode, const char* moment)
{
    QApplication::processEvents();
    const QString file
        = QString::fromStdString((folder / ("mode" + std::to_string(mode) + "-" + moment + ".png")).string());
    window.grab().save(file);
    std::printf("%s\n", file.toUtf8().constData());
}

// Lets the local seat play until `wanted` holds for the settled table, or the game has ended; the
// player waits there for the picture.
bool PlayUntil(TForm1& form, LocalSeatPlayer& player, const std::function<bool(const TableFlow&)>& wanted)
{
    player.waitWhen = wanted;
    player.SetActive(true);
    player.Step();
    return WaitFor([&] {
        const GameSession* s = form.session();
        return !s || (!s->presenter().Busy() && wanted(s->flow()));
    }) && form.session();
}

void Shoot(int mode, const fs::path& out)
{
    const ScratchProgram program("shots");
    AutoPrompts prompts(QStringLiteral("Alice"));
    {
        TForm1::Options options = program.Options();
        options.seed = 7;
        TForm1 form(options, prompts);
        LocalSeatPlayer player(form, LocalSeatPlayer::Pace {1, 20});
        form.show();
        form.StartUp();
        form.ApplyWindowMode(mode);
        form.EndTitleScreen();
        Save(form, out, mode, "menu");

        // The local player stops where a picture is taken, and goes on after it.
        player.SetActive(false);
        form.menu().newPlayerButton().click();
        form.table().mainButton().click(); // "To Begin"
        PlayUntil(form, player, [](const TableFlow& f) { return f.table().rec.state == State::FirstRound3; });
        Save(form, out, mode, "bidding");
        PlayUntil(form, player, [](const TableFlow& f) { return f.table().rec.state == State::TrickDone; });
        Save(form, out, mode, "trick");
        PlayUntil(form, player,
            [](const TableFlow& f) { return f.table().rec.gameOver && !f.mainButton().enabled; });
        Save(form, out, mode, "final");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitImages();
    InstallFontSubstitutes();
    const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    fs::create_directories(out);
    for (int mode : {1, 5})
        Shoot(mode, out);
    return 0;
}
