// corvane-render window: one of the program's dialogs painted offscreen with the given inputs. The
// program folder is the current folder: the player lists and the packs are read from there.
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "ChatWindowShot.h"
#include "RenderCommands.h"
#include "TourWindowShot.h"
#include "app/GraphicsPackPictures.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/packs/PackFile.h"
#include "presentation/radio/SilentStream.h"
#include "presentation/radio/rules/RadioChoice.h"
#include "resources/Images.h"
#include "storage/PlayerListFile.h"
#include "windows/TFAcc1.h"
#include "windows/TFAcc2.h"
#include "windows/TFHistory.h"
#include "windows/TFormAbout.h"
#include "windows/TFormCount.h"
#include "windows/TFormEndGame.h"
#include "windows/TFormMastDeb.h"
#include "windows/TFormOptions.h"
#include "windows/TFormPassword.h"
#include "windows/TFormRadio.h"
#include "windows/TFormSpeed.h"
#include "windows/TFormTopTen.h"
#include "windows/TFormWait.h"
#include "windows/TFStat.h"
#include "windows/TFormServerInfo.h"
#include "windows/TFormServerRead.h"
#include "windows/TFormServerWrite.h"

namespace corvane::render {

namespace {

// One usage text serves every refusal; the numeric ranges listed match the checks in Window.
constexpr const char* kUsage
    = "usage: corvane-render window "
      "<options|endgame|topten|history|about|speed|count|trump|radio|welcome|welcome-lan|wait|worldread|worldwrite|passport|"
      "stat|account|profile|chat|tour|tourtop>"
      " [--page <n>] [--design <1-4>] [--language <0-9>] [--fonts <50-150>] [--place <P>] [--score <S>]"
      " [--kind <local|lan|account>] --out <file.png>\n";

// Prints the reason and the usage to stderr and returns 2 for a bad command line.
int Refuse(const std::string& why)
{
    std::fprintf(stderr, "corvane-render window: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// A whole decimal number within [low, high], a minus sign allowed.
std::optional<int> NumberIn(const std::string& text, int low, int high)
{
    // digits is the index where digits must start: 1 after a leading minus, else 0. A lone "-"
    // fails the size test, and the limit of seven characters allows "-999999" while keeping stoi
    // within int.
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= digits || text.size() > 7
        || text.find_first_not_of("0123456789", digits) != std::string::npos)
        return std::nullopt;
    const int v = std::stoi(text);
    if (v < low || v > high) return std::nullopt;
    return v;
}

// The options window's effects for a still picture: the settings stay in the record, the packs are
// looked for in the current folder, the sample shows the built-in deck.
class StillOptions final : public windows::OptionsEffects {
public:
    // Settings and graphics are taken by value and moved in, so the window edits only this copy.
    StillOptions(storage::Settings settings, windows::GraphicsPictures graphics)
        : settings_(std::move(settings))
        , graphics_(std::move(graphics))
    {
    }
    storage::Settings& Settings() override { return settings_; }
    // The options window's side effects are empty here, so nothing outside the picture changes.
    void ApplyLanguage() override { }
    void ResizeWindow() override { }
    void SetMusic() override { }
    void SetAnimation() override { }
    void ApplyCursor() override { }
    void ApplyButtons() override { }
    void SetNetworkGame() override { }
    void ApplyFonts() override { }
    void RebuildMenu() override { }
    void CheckRadio() override { }
    // Loading succeeds only for deck 0 and back set 0; any other choice reports a failed load.
    bool LoadDeck() override { return settings_.faceDeck == 0; }
    bool LoadBacks() override { return settings_.backSet == 0; }
    bool ReloadBackground() override { return true; }
    // The four sample cards come from the program's Qt resources, not from packs.
    std::array<QImage, 4> SampleFaces() const override
    {
        const auto face
            = [](const char* name) { return QImage(QStringLiteral(":/images/") + QLatin1String(name)); };
        return {face("Ch2J"), face("Bu3Q"), face("Kr4K"), face("Pi5A")};
    }
    // A pack counts as present when the standard locator finds a non-empty path for its file name.
    bool PackPresent(const QString& fileName) const override { return !packs_.Find(fileName).isEmpty(); }
    QImage OptionIcon() const override
    {
        // Without a graphics function the option icon is an empty image.
        return graphics_ ? graphics_(QStringLiteral("GIcon48Opt")) : QImage();
    }
    void Attention(const QString&) override { }
    void Play(Sound) override { }
    void Passport() override { }
    // Calls done with failure at once and never reports progress, so no download starts.
    void Download(const QString&, Progress, Done done) override { done(false); }

private:
    storage::Settings settings_;
    windows::GraphicsPictures graphics_;
    PackLocator packs_ = PackLocator::Standard();
};

// A member as the account windows show it: logged in for the global rating with 25 Qels and a profile, or
// nobody logged in.
class StillAccount final : public windows::AccountWork {
public:
    // When not logged in the account keeps its default state; otherwise the fields are filled so
    // the account windows have a member to show.
    explicit StillAccount(bool loggedIn)
    {
        if (!loggedIn) return;
        account_.state = online::AccountState::GlobalRating;
        online::TQelUser& user = account_.user;
        user.Nick = "Snowdon";
        user.Pw = "secret1";
        user.City = "Reno";
        user.Country1 = "USA";
        user.Country2 = "3-001";
        user.Sex = "F";
        user.EMail = "snow@nowhere.org";
        user.R04 = 25;
        user.Info.Name1 = "Kari";
        user.Info.About = "Plays at night";
        user.Info.Telegram = "@snowdon";
    }
    const online::ClubAccount& Account() const override { return account_; }
    long long Members() const override { return 1287; }
    QImage Picture() const override { return {}; }
    bool LoginSaved() const override { return account_.state != online::AccountState::SignedOut; }
    // Every action that would reach the service answers with failure and changes nothing.
    bool LogIn(const std::string&, const std::string&, online::RatingChoice) override { return false; }
    online::CreateOutcome Create(const online::TQelUser&, online::RatingChoice) override
    {
        return online::CreateOutcome::Failed;
    }
    void SignOut() override { }
    void ChooseRating(online::RatingChoice) override { }
    bool SaveLogin() override { return false; }
    bool DeleteLogin() override { return false; }
    // The balance is the R04 field, which is 25 for the logged-in sample.
    long long ReadBalance() override { return account_.user.R04; }
    online::TransferOutcome Transfer(const std::string&, int) override { return online::TransferOutcome::NoConnect; }
    bool SaveProfile(const online::TInfo14&) override { return false; }
    void Tell(words::W) override { }
    bool Ask(const QString&) override { return false; }

private:
    online::ClubAccount account_;
};

// The station list "QelRadio.rad" of the current folder; none when it is missing.
std::vector<radio::StationLine> StationsHere()
{
    // The file is read whole and parsed; when it cannot be opened the list is empty.
    QFile file(QStringLiteral("QelRadio.rad"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return radio::ParseStationList(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// World top-ten rows as the service might give them, for the club's windows.
std::optional<std::vector<windows::WorldRow>> SampleRows(windows::WorldTable)
{
    // The table asked for is ignored, so each table shows these five rows; the last one, at place
    // 14, matches worldread's own place.
    return std::vector<windows::WorldRow> {{1, "1-001", "Moscow", "Ivan", "M", "1240"},
        {2, "1-030", "Oslo", "Kari", "F", "980"}, {3, "Bosnia_Herz.", "Mostar", "Amir", "M", "412"},
        {4, "3-001", "Reno", "Snowdon", "F", "-30"}, {14, "1-001", "Moscow", "Incognito", "M", "-120"}};
}

} // namespace

// The window is shown and pending events are processed so that layout and painting happen before
// grab copies the widget.
QImage Shot(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

// The first argument names the window and the rest must be option-value pairs, all checked before
// any window is built.
int Window(const std::vector<std::string>& args)
{
    if (args.empty()) return Refuse("which window?");
    const std::string which = args[0];
    std::map<std::string, std::string> options;
    // Steps two at a time: "--page 2 --out a.png" gives two entries. A trailing option without a
    // value, or a token not starting with "--", refuses the command; a repeated option keeps its
    // last value.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size())
            return Refuse("bad argument '" + args[i] + "'");
        options[args[i]] = args[i + 1];
    }
    // An absent option gives its fallback; a present one must parse within range, otherwise the
    // result is empty and the command is refused.
    const auto number = [&](const char* name, int low, int high, int fallback) -> std::optional<int> {
        const auto it = options.find(name);
        if (it == options.end()) return fallback;
        return NumberIn(it->second, low, high);
    };
    const std::optional<int> design = number("--design", 1, 4, 1);
    const std::optional<int> language = number("--language", 0, 9, 0);
    // Place 0 is allowed because worldwrite uses it for the state before the send.
    const std::optional<int> place = number("--place", 0, 999999, 1);
    const std::optional<int> score = number("--score", -999999, 999999, 0);
    const std::optional<int> page = number("--page", 1, 9, 1);
    const std::optional<int> fonts = number("--fonts", 50, 150, 100);
    if (!design || !language || !place || !score || !page || !fonts) return Refuse("a number out of range");
    const auto out = options.find("--out");
    if (out == options.end()) return Refuse("--out is missing");
    // --kind defaults to local; only local, lan and account are accepted.
    const std::string kindName = options.count("--kind") ? options["--kind"] : "local";
    if (kindName != "local" && kindName != "lan" && kindName != "account")
        return Refuse("bad kind '" + kindName + "'");

    // Images and fonts are set up before the look and any window that draws with them.
    InitImages();
    InstallFontSubstitutes();
    windows::DialogLook look;
    look.design = *design;
    look.language = *language;
    look.serif = QFont(QStringLiteral("Comic Sans MS"));
    look.decor = QFont(QStringLiteral("Comic Sans MS"));
    // Pack pictures are looked up through the standard locator, in the current folder.
    look.graphics = GraphicsPackPictures(PackLocator::Standard());
    // The options' size of the font styles, the same for both.
    look.serifPercent = *fonts;
    look.decorPercent = *fonts;

    QImage shot;
    if (which == "endgame") {
        // lan and account map to their own end players; local, the default, is a game against the
        // computer.
        const windows::EndPlayer player = kindName == "lan" ? windows::EndPlayer::Lan
            : kindName == "account"                         ? windows::EndPlayer::Account
                                                            : windows::EndPlayer::Computer;
        // The service awards 25 points for the first place and 10 for the rest of the top ten.
        const int qels = player != windows::EndPlayer::Account ? 0
            : *place == 1                                      ? 25
            : *place >= 2 && *place <= 10                      ? 10
                                                               : 0;
        // Only an account player gets an award, so place 3 with --kind account gives 10, while a
        // local or LAN end shows 0 whatever --place says.
        windows::TFormEndGame window({*place, *score, player, qels}, look, false, {});
        shot = Shot(window);
    } else if (which == "topten") {
        const windows::TopTenTable table
            = kindName == "lan" ? windows::TopTenTable::NetGames : windows::TopTenTable::GamesWithPc;
        // --kind lan reads the network games list and any other kind reads the games with the
        // computer; both files come from the current folder.
        const auto list
            = storage::LoadPlayerList(table == windows::TopTenTable::NetGames ? "Corvix.net" : "Corvix.clb");
        windows::TFormTopTen window(windows::PlanTopTen(list, table, *language), table, look, false);
        shot = Shot(window);
    } else if (which == "speed") {
        windows::TFormSpeed window(4, look);
        shot = Shot(window);
    } else if (which == "history") {
        windows::TFHistory window("History", std::nullopt, look);
        shot = Shot(window);
    } else if (which == "about") {
        windows::TFormAbout window(look);
        shot = Shot(window);
    } else if (which == "count") {
        const storage::TCount count {"27", "7", "-140", "30", "-110", " -0.35", " -0.30"};
        windows::TFormCount window(QStringLiteral("Ann"), count, look);
        shot = Shot(window);
    } else if (which == "trump") {
        windows::TFormMastDeb window(Suit::Hearts, look);
        shot = Shot(window);
    } else if (which == "radio") {
        radio::TRadio set = radio::DefaultRadio();
        // A silent stream lets the radio choice work without playing any sound.
        radio::SilentStream stream;
        radio::RadioChoice choice(set, stream);
        // The pack lives until the end of this branch, which outlasts the picture, because the
        // image reader captures it by reference.
        const PackFile pack(QStringLiteral("QelRadio02.dll"));
        windows::TFormRadio window(
            choice, &StationsHere, [&pack](const QString& name) { return pack.Read(ImageKind::Png, name); },
            look);
        shot = Shot(window);
    } else if (which == "welcome") {
        windows::TFormPassword window(6, std::nullopt, QStringLiteral("Mr.X"), look, std::nullopt, std::nullopt,
            nullptr, false);
        shot = Shot(window);
    } else if (which == "welcome-lan") {
        // A client's form with its own addresses listed, as after "To receive the IP-addresses".
        storage::Settings settings;
        windows::TFormPassword window(6, std::nullopt, QStringLiteral("Mr.X"), look,
            windows::LanWelcome {&settings, {},
                [] {
                    return windows::AddressBoxes(
                        {QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7")}, {});
                },
                {}},
            std::nullopt, nullptr, false);
        // Clicking the client choice and then the addresses button puts the form in the state
        // described above before the picture is taken.
        window.ClientItem()->click();
        window.AddressesButton()->click();
        shot = Shot(window);
    } else if (which == "wait") {
        // --kind local: the host with both players seated; lan: a client no host answers.
        const bool client = kindName == "lan";
        windows::TFormWait window(client ? windows::LanRole::Client : windows::LanRole::Server, look);
        // The client ticks once with nothing answering, and the host is told two players are
        // seated; Refresh then redraws the window from that plan.
        if (client)
            window.plan().Tick();
        else
            window.plan().Seated(2);
        window.Refresh();
        shot = Shot(window);
    } else if (which == "worldread") {
        // The player's own row, 14th, after the table's.
        windows::TFormServerRead window(
            look, &SampleRows, windows::WorldTable::WindowsCycle, [](windows::WorldTable) { return 14; });
        shot = Shot(window);
    } else if (which == "worldwrite") {
        // --place: the place the send reached, marked in the rows; 0 before the send.
        windows::ServerWriteActions actions {[&](int, const windows::PersonalData&) { return std::optional<int>(*place); },
            &SampleRows, {}};
        windows::TFormServerWrite window(*score, windows::PersonalData {}, look, actions);
        // The window sends only when a place is given; with --place 0 it shows the state before
        // the send.
        if (*place > 0) window.Send();
        shot = Shot(window);
    } else if (which == "passport") {
        windows::TFormServerInfo window(windows::PersonalData {}, look);
        shot = Shot(window);
    } else if (which == "stat") {
        windows::WorldStatistics stat {5210, 1830, 96, "Kari", {12400, 610, 5200, 3100, 880, 0}};
        // Only the statistics reader is given; the other two entries are left empty.
        windows::TFStat window(look, {[stat] { return std::optional<windows::WorldStatistics>(stat); }, {}, {}},
            "Incognito", false);
        shot = Shot(window);
    } else if (which == "account") {
        // --kind account: a member logged in; --page 2 the points tab.
        StillAccount work(kindName == "account");
        windows::TFAcc1 window(work, look);
        if (*page == 2) window.ShowTab(windows::TFAcc1::Tab::Points);
        shot = Shot(window);
    } else if (which == "profile") {
        StillAccount work(true);
        windows::TFAcc2 window(work, look);
        shot = Shot(window);
    } else if (which == "options") {
        storage::Settings settings;
        settings.language = *language;
        // The design goes into the settings as well, so the options window shows the same choice
        // the look uses.
        storage::SetDialogDesign(settings, *design);
        StillOptions effects(settings, look.graphics);
        // --page counts from 1 on the command line while the window takes a zero-based page, so
        // --page 1 opens the first one.
        windows::TFormOptions window(effects, look, *page - 1);
        shot = Shot(window);
    } else if (which == "chat") {
        shot = ChatWindowShot(look);
    } else if (which == "tour") {
        shot = TourWindowShot(look);
    } else if (which == "tourtop") {
        shot = TourTopShot(look);
    } else {
        return Refuse("unknown window '" + which + "'");
    }
    // Every window branch ends here; a save failure returns 1, distinct from the 2 of a bad
    // command line.
    if (!shot.save(QString::fromStdString(out->second), "PNG")) {
        std::fprintf(stderr, "corvane-render window: cannot write %s\n", out->second.c_str());
        return 1;
    }
    return 0;
}

} // namespace corvane::render
