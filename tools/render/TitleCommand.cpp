// corvane-render title / clock / panel: the title screen after some ticks, the menu clock at a time and
// the statistics panel of a kind, each painted offscreen into a PNG.
#include <cstdio>
#include <optional>
#include <string>

#include <QImage>
#include <QTime>

#include "RenderCommands.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/TitleScreen.h"
#include "presentation/menu/MenuClock.h"
#include "presentation/menu/StatisticsPanel.h"
#include "presentation/menu/TwinStatistics.h"
#include "presentation/packs/BuiltInImages.h"
#include "resources/Images.h"

namespace corvane::render {

namespace {

// A whole decimal number within [low, high].
std::optional<int> Whole(const std::string& text, int low, int high)
{
    // Only plain digits of at most six characters get through, so stoi never sees a sign, a space
    // or a value beyond int; "100001" passes this test and is then refused by the range check when
    // high is 100000.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int v = std::stoi(text);
    if (v < low || v > high) return std::nullopt;
    return v;
}

// Prints the reason and the subcommand's usage to stderr; the 2 it returns marks a bad command
// line, as opposed to the 1 that Save gives when the file cannot be written.
int Refuse(const char* command, const std::string& why, const char* usage)
{
    std::fprintf(stderr, "corvane-render %s: %s\nusage: corvane-render %s %s\n", command, why.c_str(), command, usage);
    return 2;
}

// What every picture here is drawn with: the built-in pictures at the scale of a large window.
struct Look {
    // The image tables, the font substitutes and the scale are set up in the constructor, so every
    // screen built from this Look sees them ready.
    Look()
    {
        InitImages();
        InstallFontSubstitutes();
        look.SetScale(ScaleState::ForMode(5));
    }
    // Members are built in declaration order, so tables and builtIn exist before look is bound to
    // them, and language exists before words takes its address; a copied Look would still point at
    // the old language.
    ImageTables tables;
    BuiltInImages builtIn;
    TableLook look {tables, builtIn};
    int language = words::Language::English;
    words::WordLookup words {&language};
};

// The result of Parse: out and value stay empty when their option is absent, and a non-empty error
// means the command must be refused.
struct Parsed {
    std::optional<std::string> out;
    std::optional<std::string> value;
    bool fail = false;
    std::string error;
};

// --out <file> and one valued option; --fail where allowed.
Parsed Parse(const std::vector<std::string>& args, const std::string& option, bool failAllowed)
{
    Parsed p;
    // Walks the arguments left to right; a repeated option overwrites the earlier value, so
    // "--tick 3 --tick 9" renders nine ticks.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --fail is a flag with no value; where it is not allowed it falls through to the error
        // branch below.
        if (failAllowed && a == "--fail") {
            p.fail = true;
        } else if ((a == "--out" || a == option) && i + 1 < args.size()) {
            (a == "--out" ? p.out : p.value) = args[++i];
        } else {
            p.error = "unknown or incomplete argument '" + a + "'";
            return p;
        }
    }
    // Both checks run in turn, so when both options are absent the message names the valued
    // option, not --out.
    if (!p.out) p.error = "--out is missing";
    if (!p.value) p.error = option + " is missing";
    return p;
}

// Writes PNG whatever the file's extension; returns 0 on success and 1 when Qt cannot save.
int Save(const QImage& image, const std::string& out, const char* command)
{
    if (!image.save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "corvane-render %s: cannot write %s\n", command, out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

// Parses and checks the tick count, starts the title screen and advances it that many times before
// taking its picture; --tick 0 shows it as it starts.
int TitleFile(const std::vector<std::string>& args)
{
    const char* usage = "--tick <n> --out <file.png>";
    const Parsed p = Parse(args, "--tick", false);
    if (!p.error.empty()) return Refuse("title", p.error, usage);
    const std::optional<int> ticks = Whole(*p.value, 0, 100000);
    if (!ticks) return Refuse("title", "--tick wants a whole number 0-100000", usage);
    Look look;
    TitleScreen title(look.look, look.words, nullptr);
    title.StartTitleScreen();
    for (int i = 0; i < *ticks; ++i)
        title.TitleScreenTick();
    return Save(title.picture(), *p.out, "title");
}

int ClockFile(const std::vector<std::string>& args)
{
    const char* usage = "--time <hh:mm:ss.zzz> --out <file.png>";
    const Parsed p = Parse(args, "--time", false);
    if (!p.error.empty()) return Refuse("clock", p.error, usage);
    const QTime time = QTime::fromString(QString::fromStdString(*p.value), QStringLiteral("HH:mm:ss.zzz"));
    if (!time.isValid()) return Refuse("clock", "--time wants hh:mm:ss.zzz", usage);
    Look look;
    // The clock reads the time through this function; capturing the parsed value fixes the picture
    // at that moment instead of the current time.
    MenuClock clock(look.look, [time] { return time; }, nullptr);
    clock.DrawDigitalClock();
    return Save(clock.picture(), *p.out, "clock");
}

// Builds sample statistics unless --fail is given, then draws the panel of the chosen kind and
// prints its hint line to stdout before saving.
int PanelFile(const std::vector<std::string>& args)
{
    const char* usage = "--kind <1-7> [--fail] --out <file.png>";
    const Parsed p = Parse(args, "--kind", true);
    if (!p.error.empty()) return Refuse("panel", p.error, usage);
    const std::optional<int> kind = Whole(*p.value, 1, 7);
    if (!kind) return Refuse("panel", "--kind wants 1-7", usage);
    // Sample answers of a service, or none.
    TwinStatistics twin;
    // With --fail the statistics stay default-constructed, which shows the panel as it looks when
    // the service gave no answer.
    if (!p.fail) {
        // Only the first four of the twelve values are given; the other eight are zero.
        twin.statX = std::array<std::int64_t, 12> {1'234'567, 0, 4'100, 5'900};
        twin.tables[kGameIdentity] = {{"Anna", "1-001", 512}};
        twin.tables[kGameIdentity + 100] = {{"Droid", "2-003", -12}};
        twin.tables[kGameIdentity + 300] = {{"Ace", "1-001", 77}};
        twin.points["Player"] = 4321;
        twin.counter = 15'872;
    }
    Look look;
    StatisticsPanel panel(look.look, look.words, twin, {}, nullptr);
    panel.SetAccount(PanelAccount {"Player"});
    panel.DrawStatisticsPanel(*kind);
    // The hint text is not part of the picture, so it is printed for whoever checks the output.
    std::printf("hint: %s\n", panel.content().hint.c_str());
    return Save(panel.picture(), *p.out, "panel");
}

} // namespace corvane::render
