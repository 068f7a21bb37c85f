// corvane-render menu: the main menu screen of a throw-away program painted offscreen at a given moment.
#include <cstdio>
#include <optional>
#include <string>

#include <QDateTime>
#include <QImage>

#include "RenderCommands.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/menu/FlamePhases.h"
#include "resources/Images.h"
#include "storage/SettingsFile.h"
#include "tests/support/CountingPrompts.h"
#include "tests/support/ScratchProgram.h"

namespace corvane::render {

namespace {

// Prints the reason with the usage line and returns 2, the code for bad arguments.
int Refuse(const std::string& why)
{
    std::fprintf(stderr,
        "corvane-render menu: %s\n"
        "usage: corvane-render menu --mode <1-5> [--design <0|1>] [--language <0-9>] [--time <hh:mm:ss>]"
        " [--date <yyyy-mm-dd>] [--packs <folder>] [--badges <quiet|news|chat|both>] --out <file.png>\n",
        why.c_str());
    return 2;
}

std::optional<int> NumberIn(const std::string& text, int low, int high)
{
    // At most two unsigned digits are read, so values stay at 99 or below before the range check.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int v = std::stoi(text);
    if (v < low || v > high) return std::nullopt;
    return v;
}

// The club's badges as given, for a still picture: nothing opens.
class StillChat final : public ChatDesk {
public:
    explicit StillChat(ChatBadges badges)
        : badges_(badges)
    {
    }
    // Opening and ticking do nothing and the change callback is dropped, so the badges stay as
    // given for the whole shot.
    void OpenChat() override { }
    void OpenNews() override { }
    void CalendarTick(DeskScreen) override { }
    ChatBadges Badges() const override { return badges_; }
    void SetBadgesChanged(std::function<void()>) override { }

private:
    ChatBadges badges_;
};

} // namespace

// Every option takes a value. Only --mode and --out are required; otherwise the design and
// language default to 0, the time to noon, the date to today and the packs to the build folder.
int Menu(const std::vector<std::string>& args)
{
    std::optional<int> mode;
    int design = 0;
    int language = 0;
    QTime time = QTime(12, 0, 0);
    QDate date = QDate::currentDate();
    // The packs the build makes lie in its top folder.
    std::string packs = CORVANE_BUILD_DIR;
    std::string out;
    std::optional<ChatBadges> badges;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option in last place with no value is refused here before its name is checked, so an
        // unknown last option reads "needs a value".
        if (i + 1 >= args.size()) return Refuse("'" + a + "' needs a value");
        const std::string& v = args[++i];
        if (a == "--mode") {
            mode = NumberIn(v, 1, 5);
            if (!mode) return Refuse("the mode is 1 to 5");
        } else if (a == "--design") {
            const auto d = NumberIn(v, 0, 1);
            if (!d) return Refuse("the design is 0 or 1");
            design = *d;
        } else if (a == "--language") {
            const auto l = NumberIn(v, 0, 9);
            if (!l) return Refuse("the language is 0 to 9");
            language = *l;
        } else if (a == "--time") {
            time = QTime::fromString(QString::fromStdString(v), QStringLiteral("HH:mm:ss"));
            if (!time.isValid()) return Refuse("the time is hh:mm:ss");
        } else if (a == "--date") {
            date = QDate::fromString(QString::fromStdString(v), Qt::ISODate);
            if (!date.isValid()) return Refuse("the date is yyyy-mm-dd");
        } else if (a == "--packs") {
            packs = v;
        } else if (a == "--badges") {
            if (v != "quiet" && v != "news" && v != "chat" && v != "both") return Refuse("the badges are quiet, news, chat or both");
            // "news" sets the first badge new, "chat" the second, "both" sets both and "quiet"
            // neither.
            badges = ChatBadges {v == "news" || v == "both" ? Badge::New : Badge::Quiet,
                v == "chat" || v == "both" ? Badge::New : Badge::Quiet};
        } else if (a == "--out") {
            out = v;
        } else {
            return Refuse("unknown option '" + a + "'");
        }
    }
    if (!mode) return Refuse("--mode is needed");
    if (out.empty()) return Refuse("--out is needed");

    InitImages();
    InstallFontSubstitutes();
    // The settings are written into the scratch folder before the form is built from that folder's
    // options.
    ScratchProgram folder("render-menu");
    storage::Settings settings;
    settings.windowSize = *mode;
    settings.menuDesign = design;
    settings.language = language;
    settings.music = false;
    settings.sound = false;
    const storage::ProgramFiles files = storage::ProgramFiles::In(folder.path(), folder.path());
    storage::SaveSettings(settings, files, false);

    TForm1::Options options = folder.Options();
    options.packFolders.push_back(packs);
    const QDateTime moment(date, time);
    // The clock always returns the fixed moment, so anything the screen derives from time stays
    // the same for a given --time and --date.
    options.clock = [moment] { return moment; };
    std::optional<StillChat> chat;
    // Without --badges, options.chat keeps what folder.Options gave; chat is declared before form,
    // so it is destroyed after the form that points to it.
    if (badges) options.chat = &chat.emplace(*badges);
    CountingPrompts prompts;
    TForm1 form(options, prompts);
    form.show();
    if (!form.StartUp()) {
        std::fprintf(stderr, "corvane-render menu: the program did not start\n");
        return 1;
    }
    form.EndTitleScreen();
    // The flames stand where twenty-millisecond ticks since midnight have left them.
    const int ticks = static_cast<int>((time.msecsSinceStartOfDay() / MenuScreen::kTickMs) % kFlamePhases);
    for (int k = 0; k < ticks; ++k)
        form.menu().Tick();
    // grab paints the shown form into a pixmap, which is saved as PNG; a failed write returns 1.
    if (!form.grab().save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "corvane-render menu: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace corvane::render
