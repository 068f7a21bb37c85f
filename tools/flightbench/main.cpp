// corvane-flight-bench: how card flights run in the large window at the default speed. Plays a seeded
// game and prints, for single cards and for trick collections, the frames a second and the share of
// one core the process used while they flew. With a folder argument it also saves three pictures of
// the first trick collection (early, middle, late) there.
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace {

double CpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Totals {
    int animations = 0;
    double wall = 0;
    double cpu = 0;
    long long frames = 0;

    void Print(const char* what) const
    {
        if (animations == 0 || wall <= 0) {
            std::printf("%s: none flew\n", what);
            return;
        }
        std::printf("%s: %d animations, %.1f frames per second, cpu share %.1f %% of one core, "
                    "%.0f ms each\n",
            what, animations, static_cast<double>(frames) / wall, 100.0 * cpu / wall, 1000.0 * wall / animations);
    }
};

constexpr int kWindowMode = 5;
constexpr int kTricksToMeasure = 12;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    corvane::InitImages();
    corvane::InstallFontSubstitutes();
    const std::filesystem::path shots = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path();

    const corvane::ScratchProgram program("flightbench");
    corvane::AutoPrompts prompts(QStringLiteral("Bench"));
    corvane::TForm1::Options options = program.Options();
    options.seed = 7;
    corvane::TForm1 form(options, prompts);
    form.show();
    form.StartUp();
    form.EndTitleScreen();
    form.ApplyWindowMode(kWindowMode);
    corvane::LocalSeatPlayer player(form, {0, 1, true});

    corvane::SpriteLayer& layer = form.table().sprites();
    Totals single, trick;
    QElapsedTimer clock;
    double cpuAtStart = 0;
    long long framesAtStart = 0;
    bool group = false;
    bool shot = shots.empty();
    QObject::connect(&layer, &corvane::SpriteLayer::Started, [&](bool isGroup) {
        group = isGroup;
        clock.start();
        cpuAtStart = CpuSeconds();
        framesAtStart = layer.paintedFrames();
        if (isGroup && !shot) {
            shot = true;
            std::filesystem::create_directories(shots);
            // Each picture is taken as soon as the previous one is saved: the flight runs on its clock.
            auto take = std::make_shared<std::function<void(int)>>();
            *take = [&form, &layer, &shots, take](int n) {
                if (n > 3 || !layer.flying()) return;
                const auto file = shots / ("flight-" + std::to_string(n) + ".png");
                form.grab().save(QString::fromStdString(file.string()));
                QTimer::singleShot(20, &form, [take, n] { (*take)(n + 1); });
            };
            QTimer::singleShot(1, &form, [take] { (*take)(1); });
        }
    });
    QObject::connect(&layer, &corvane::SpriteLayer::Ended, [&] {
        Totals& t = group ? trick : single;
        ++t.animations;
        t.wall += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        t.cpu += CpuSeconds() - cpuAtStart;
        t.frames += layer.paintedFrames() - framesAtStart;
    });

    form.menu().newPlayerButton().click();
    corvane::WaitFor([&] {
        return trick.animations >= kTricksToMeasure || form.currentScreen() != corvane::TForm1::Screen::Table;
    });
    std::printf("speed %d, window mode %d (%dx%d)\n", form.settings().speed, kWindowMode, form.width(), form.height());
    single.Print("single card flights");
    trick.Print("trick collections");
    return 0;
}
