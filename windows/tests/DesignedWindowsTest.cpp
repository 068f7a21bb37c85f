/*
 * Runs every designed dialog through each design setting, with and without a graphics pack. Each
 * table entry pairs a window factory with the placement whose clientHeight the window must take in
 * the design it shows. A fake pack counts the pictures asked of it. The first test checks the
 * design shown, the fallback flag, the header height and the icon timer. The second shows each
 * window in design 4, waits, and checks that the icon frame moves, the painted pixels, and that
 * closing stops the timer.
 */
#include <functional>
#include <memory>

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "windows/DialogHeader.h"
#include "windows/TFHistory.h"
#include "windows/TFormAbout.h"
#include "windows/TFormCount.h"
#include "windows/TFormEndGame.h"
#include "windows/TFormMastDeb.h"
#include "windows/TFormPassword.h"
#include "windows/TFormWait.h"
#include "windows/TFStat.h"
#include "windows/TFTour3.h"
#include "windows/TFormTourTop10.h"
#include "windows/TFormServerInfo.h"
#include "windows/TFormServerRead.h"
#include "windows/TFormServerWrite.h"

namespace corvane::windows {
namespace {

// This value goes into the look, so the title pictures asked of the pack end in "Rus", as the
// first test expects.
constexpr int kRussian = 1;

// A graphics pack that hands out a green picture for every name, or nothing when it is missing, and
// writes down what was asked of it.
struct Pack {
    QStringList asked;
    bool present = true;
    GraphicsPictures Reader()
    {
        // The reader captures this Pack, so the Pack must outlive the window using the look; in
        // each test it is declared before the window.
        return [this](const QString& name) -> QImage {
            asked << name;
            // A missing pack returns null for every name, which is what forces designs 2 to 4 to
            // fall back.
            if (!present) return {};
            QImage image(48, 48, QImage::Format_ARGB32);
            image.fill(Qt::green);
            return image;
        };
    }
};

struct Window {
    const char* name;
    const char* packTitle; // + the language's suffix: the title picture of designs 3 and 4
    std::function<std::unique_ptr<DesignedDialog>(const DialogLook&)> open;
    std::function<int(DialogDesign)> height;
    // Every window keeps 90 except the end-game window, which sets 120.
    int ribbon = 90; // design 3's header: the wide ribbon in a wide window
};

const Window kWindows[] = {
    {"count", "GFormCount",
        [](const DialogLook& look) {
            return std::make_unique<TFormCount>(QStringLiteral("Ann"), storage::TCount {}, look);
        },
        [](DialogDesign d) { return CountPlacementFor(d).clientHeight; }},
    {"trump", "GFormTrump",
        [](const DialogLook& look) { return std::make_unique<TFormMastDeb>(Suit::Hearts, look); },
        [](DialogDesign d) { return TrumpPlacementFor(d).clientHeight; }},
    {"about", "GFormAbout", [](const DialogLook& look) { return std::make_unique<TFormAbout>(look); },
        [](DialogDesign d) { return BodyPlacementFor(d, 520, 340, 40).clientHeight; }},
    {"history", "GFormHist",
        [](const DialogLook& look) {
            return std::make_unique<TFHistory>("no such folder", std::nullopt, look);
        },
        [](DialogDesign d) { return BodyPlacementFor(d, 593, 414, 36).clientHeight; }},
    {"endgame", "GFormEndG",
        [](const DialogLook& look) {
            return std::make_unique<TFormEndGame>(
                EndGameInput {1, 10, EndPlayer::Computer}, look, false, nullptr);
        },
        [](DialogDesign d) { return EndGamePlacementFor(d).clientHeight; }, 120},
    {"welcome", "GFormPw",
        [](const DialogLook& look) { return std::make_unique<TFormPassword>(6, std::nullopt, QString(), look); },
        [](DialogDesign d) { return WelcomePlacementFor(d, WelcomeForm::Offline).clientHeight; }},
    {"welcome-lan", "GFormPw",
        [](const DialogLook& look) {
            // The settings are static, so the pointer held by LanWelcome stays valid after the
            // factory returns; all cases share the one object.
            static storage::Settings settings;
            return std::make_unique<TFormPassword>(
                6, std::nullopt, QString(), look, LanWelcome {&settings, {}, {}, {}});
        },
        [](DialogDesign d) { return WelcomePlacementFor(d, WelcomeForm::Lan).clientHeight; }},
    {"wait", "GFormWait",
        [](const DialogLook& look) { return std::make_unique<TFormWait>(LanRole::Client, look); },
        [](DialogDesign d) { return WaitPlacementFor(d).clientHeight; }},
    {"worldread", "GFormTopTen",
        [](const DialogLook& look) {
            return std::make_unique<TFormServerRead>(look, WorldTableReader {}, WorldTable::WindowsCycle);
        },
        [](DialogDesign d) { return BodyPlacementFor(d, 620, 344, 40).clientHeight; }},
    {"worldwrite", "GFormTopTen",
        [](const DialogLook& look) {
            return std::make_unique<TFormServerWrite>(10, PersonalData {}, look, ServerWriteActions {});
        },
        [](DialogDesign d) { return BodyPlacementFor(d, 620, 398, 40).clientHeight; }},
    {"passport", "GFormPass",
        [](const DialogLook& look) { return std::make_unique<TFormServerInfo>(PersonalData {}, look); },
        [](DialogDesign d) { return BodyPlacementFor(d, 420, 136, 40).clientHeight; }},
    {"stat", "GFormStat",
        [](const DialogLook& look) { return std::make_unique<TFStat>(look, StatActions {}, "ann", false); },
        [](DialogDesign d) { return BodyPlacementFor(d, 480, 268, 40).clientHeight; }},
    {"tour", "GFormTour", [](const DialogLook& look) { return std::make_unique<TFTour3>(look, TourWindowDesk {}); },
        [](DialogDesign d) { return BodyPlacementFor(d, 640, 378, 40).clientHeight; }},
    {"tourtop", "GFormTourTop",
        [](const DialogLook& look) { return std::make_unique<TFormTourTop10>(look, TourTopReader {}); },
        [](DialogDesign d) { return BodyPlacementFor(d, 560, 338, 40).clientHeight; }},
};

// Each design the setting asks for, with and without the graphics pack: the design shown, whether the
// setting must fall back, the header, and design 4's turning icon.
TEST(DesignedWindows, EachWindowShowsTheDesignItCanAndSaysWhenItFellBack)
{
    struct Case {
        int setting;
        bool pack;
        DialogDesign shown;
        bool fellBack;
        int header; // 0: none
    };
    // Settings 2 to 4 need the pack, and without it they show Aristocratic with fellBack set.
    // Setting 1 never falls back. The unknown setting 7 shows Aristocratic without counting as a
    // fallback. Headers are 64 pixels for Aristocratic and 48 for Concise, the window's ribbon
    // height for Ribbons, and absent for Purple.
    const Case cases[] = {
        {1, false, DialogDesign::Aristocratic, false, 64},
        {2, true, DialogDesign::Concise, false, 48},
        {3, true, DialogDesign::Ribbons, false, 90},
        {4, true, DialogDesign::Purple, false, 0},
        {2, false, DialogDesign::Aristocratic, true, 64},
        {3, false, DialogDesign::Aristocratic, true, 64},
        {4, false, DialogDesign::Aristocratic, true, 64},
        {7, true, DialogDesign::Aristocratic, false, 64},
    };
    for (const Window& w : kWindows)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << w.name << " design " << c.setting << " pack " << c.pack);
            Pack pack;
            pack.present = c.pack;
            DialogLook look;
            look.design = c.setting;
            look.language = kRussian;
            look.graphics = pack.Reader();
            const std::unique_ptr<DesignedDialog> s = w.open(look);
            EXPECT_EQ(s->frame().shown(), c.shown);
            EXPECT_EQ(s->frame().fellBack(), c.fellBack);
            // The height must match the placement of the design actually shown, not the one the
            // setting asked for.
            EXPECT_EQ(s->height(), w.height(c.shown));
            // Image0 is the header. This ASSERT stops the case when the header is absent against
            // expectation, which guards the dereferences that follow.
            ASSERT_EQ(s->Image0() != nullptr, c.header != 0);
            if (s->Image0()) {
                EXPECT_EQ(s->Image0()->height(), c.shown == DialogDesign::Ribbons ? w.ribbon : c.header);
            }
            const bool purple = c.shown == DialogDesign::Purple;
            // Only design 4 runs the icon timer, at kOptionIconMs, and asks the pack for the
            // "GIcon48Opt" picture.
            EXPECT_EQ(s->frame().Timer48().isActive(), purple);
            if (purple) {
                EXPECT_EQ(s->frame().Timer48().interval(), kOptionIconMs);
                EXPECT_TRUE(pack.asked.contains(QStringLiteral("GIcon48Opt")));
            }
            // Designs 3 and 4 ask for the window's title picture: its pack name plus the language
            // suffix.
            if (c.shown == DialogDesign::Ribbons || purple) {
                EXPECT_TRUE(pack.asked.contains(QLatin1String(w.packTitle) + QStringLiteral("Rus")))
                    << pack.asked.join(' ').toStdString();
            }
            // The Aristocratic header carries a text caption instead of a title picture.
            if (c.shown == DialogDesign::Aristocratic) {
                EXPECT_FALSE(s->Image0()->caption().isEmpty());
            }
        }
}

// Design 4 paints the pack's pictures on black and turns the icon; closing stops it.
TEST(DesignedWindows, DesignFourTurnsTheOptionIconUntilTheWindowCloses)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        Pack pack;
        DialogLook look;
        look.design = 4;
        look.graphics = pack.Reader();
        const std::unique_ptr<DesignedDialog> s = w.open(look);
        s->show();
        const int frame = s->frame().IconFrameShown();
        // Events are processed for 200 ms so that the timer can advance the icon frame.
        QTest::qWait(200);
        EXPECT_NE(s->frame().IconFrameShown(), frame);
        const QImage shot = s->grab().toImage();
        EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::green)) << "the window picture lies under the controls";
        // The bottom-right corner of the grabbed window must show the black background.
        EXPECT_EQ(shot.pixelColor(s->width() - 2, s->height() - 2), QColor(Qt::black));
        // Closing the dialog must stop the icon timer.
        s->done(QDialog::Accepted);
        EXPECT_FALSE(s->frame().Timer48().isActive());
    }
}

} // namespace
} // namespace corvane::windows
