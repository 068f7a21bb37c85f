// corvane-deal-heard <seed> <events file>: plays the first deal of a game at the real main window (off
// screen) with the real sound output, at the table's own pace, and exits when the deal is over. Each sound
// the table asks for is written to the events file as "<ms since start> <name>", so a recording of the
// output can be held against what should have been heard.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "presentation/FontSubstitutes.h"
#include "presentation/sound/AudioSinkOutput.h"
#include "presentation/sound/PlaySoundRes.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace corvane {
namespace {

// Hands every sound on to the real player and notes when it was asked for.
class NotedSounds final : public TableSounds {
public:
    NotedSounds(TableSounds& real, std::ofstream& out)
        : real_(real)
        , out_(out)
    {
        clock_.start();
    }
    void Play(Sound sound, std::function<void()> done) override
    {
        out_ << clock_.elapsed() << ' ' << SoundInfo(sound).resource << '\n' << std::flush;
        real_.Play(sound, std::move(done));
    }
    void SayCard(Card card) override { real_.SayCard(card); }

private:
    TableSounds& real_;
    std::ofstream& out_;
    QElapsedTimer clock_;
};

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    using namespace corvane;
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvane-deal-heard <seed> <events file>\n");
        return 2;
    }
    InitImages();
    InstallFontSubstitutes();
    std::ofstream events(argv[2]);
    AudioSinkOutput speaker;
    if (!speaker.HasDevice()) {
        std::fprintf(stderr, "corvane-deal-heard: no audio device\n");
        return 3;
    }
    PlaySoundRes real(speaker, {});
    NotedSounds sounds(real, events);
    ScratchProgram folder("deal-heard");
    AutoPrompts prompts(QStringLiteral("Listener"));
    TForm1::Options options = folder.Options();
    options.seed = std::strtoull(argv[1], nullptr, 10);
    options.sounds = &sounds;
    TForm1 form(options, prompts);
    // The table's own pauses and ticks, and the cards fly.
    LocalSeatPlayer player(form, {1.0, 200, true});
    const auto over = [](const TableFlow& f) { return f.table().rec.state >= State::DealOver; };
    player.waitWhen = over;
    form.show();
    if (!form.StartUp()) return 1;
    form.EndTitleScreen();
    QTest::mouseClick(&form.menu().newPlayerButton(), Qt::LeftButton);
    player.Step();
    const bool done = WaitFor(
        [&] {
            const GameSession* s = form.session();
            return s && !s->presenter().Busy() && over(s->flow());
        },
        90000);
    // The last sound's tail is still in the device.
    QTest::qWait(800);
    return done ? 0 : 1;
}
