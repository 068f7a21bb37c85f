#include <functional>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/DialogPrompts.h"
#include "presentation/radio/SilentStream.h"

namespace corvane {
namespace {

// Ends the modal window as soon as it is shown (the trump choice cannot be closed, only ended).
void EndWhenShown()
{
    QTimer::singleShot(0, [] {
        if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            shown->done(QDialog::Rejected);
    });
}

// Every dialog the main window opens tells it when its design needed the missing graphics pack, so
// the setting goes back to design 1 for all windows after it; with the pack's design 1 nothing changes.
TEST(DesignLost, EveryDesignedDialogTakesTheSettingBackToOneWithoutThePack)
{
    radio::TRadio set = radio::DefaultRadio();
    radio::SilentStream stream;
    radio::RadioChoice choice(set, stream);
    const RadioWindowRequest radioRequest {choice, [] { return std::vector<radio::StationLine> {}; }, {}, {}};
    struct Window {
        const char* name;
        std::function<void(DialogPrompts&)> open;
    };
    const Window windows[] = {
        {"count", [](DialogPrompts& p) { p.GeneralCount(QStringLiteral("Ann"), {}); }},
        {"trump", [](DialogPrompts& p) { p.Trump(Suit::Hearts); }},
        {"radio", [&radioRequest](DialogPrompts& p) { p.Radio(radioRequest); }},
        {"history", [](DialogPrompts& p) { p.History("no such folder"); }},
        {"about", [](DialogPrompts& p) { p.About(); }},
        {"welcome", [](DialogPrompts& p) { p.Welcome(6, std::nullopt, QStringLiteral("Mr.X"), std::nullopt); }},
        {"welcome-lan",
            [](DialogPrompts& p) {
                storage::Settings settings;
                p.WelcomeLan(6, std::nullopt, QStringLiteral("Mr.X"), settings,
                    [](const PlayerEntry&, const LanRequest&) { return LanStarted::Stay; });
            }},
        {"wait", [](DialogPrompts& p) { p.Wait(LanJoin::Host, [](WaitWindow*) {}); }},
    };
    for (const Window& w : windows)
        for (const int design : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << w.name << " design " << design);
            DialogPrompts prompts([] { return nullptr; }, [] { return 0; }, [] { return QFont(); },
                [design] { return design; });
            int lost = 0;
            prompts.SetDesignLost([&lost] { ++lost; });
            EndWhenShown();
            w.open(prompts);
            EXPECT_EQ(lost, design == 1 ? 0 : 1);
        }
}

} // namespace
} // namespace corvane
