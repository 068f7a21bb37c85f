/*
 * Shows the main window's prompts as the game's real dialogs. Each window is built with Look(),
 * which reads the design, language, fonts, buttons and settings again through the stored
 * functions, so option changes show at the next window. After a window closes, its design-fallback
 * flag goes to DesignKept, which runs the design-lost hook when one is set. Plain messages use
 * QMessageBox with the game's title in the current language. One help window is reused while it is
 * open, and the LAN welcome and wait windows link to the main window's starter and its wait
 * reports.
 */
#include "DialogPrompts.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "app/LanAddresses.h"
#include "windows/TFormWait.h"

#include "windows/NotYet.h"
#include "windows/TFormCount.h"
#include "windows/TFormLink.h"
#include "windows/TFormMastDeb.h"
#include "windows/TFormPassword.h"
#include "windows/TFormRadio.h"
#include "presentation/packs/PackFile.h"
#include "windows/TFHistory.h"
#include "windows/TFormAbout.h"
#include "windows/TFormEndGame.h"
#include "windows/TFormSpeed.h"
#include "windows/TFormTopTen.h"
#include "storage/PlayerListFile.h"
#include "words/Texts.h"

namespace corvane {

DialogPrompts::DialogPrompts(std::function<QWidget*()> parent, std::function<int()> language,
    std::function<QFont()> serif, std::function<int()> design, std::function<windows::DialogButtons()> buttons,
    std::function<storage::Settings()> settings, windows::GraphicsPictures graphics)
    : parent_(std::move(parent))
    , language_(std::move(language))
    , serif_(std::move(serif))
    , design_(std::move(design))
    , buttons_(std::move(buttons))
    , settings_(std::move(settings))
    , graphics_(std::move(graphics))
{
}

void DialogPrompts::Error(const QString& text)
{
    // Each message box opens over whatever window the parent function returns at that moment.
    QMessageBox::critical(parent_(), ToQString(words::Title(language_())), text);
}

void DialogPrompts::Information(const QString& text)
{
    QMessageBox::information(parent_(), ToQString(words::Title(language_())), text);
}

bool DialogPrompts::AskYesNo(const QString& text)
{
    // No is the default button, and any answer but Yes gives false.
    return QMessageBox::question(parent_(), ToQString(words::Title(language_())), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void DialogPrompts::Attention(const QString& line1, const QString& line2, const QString& line3)
{
    ShowAttention(parent_(), line1, line2, line3, language_(), buttons_());
}

PlayerEntry DialogPrompts::Welcome(int slot, const std::optional<storage::Member>& member,
    const QString& lastName, const std::optional<QString>& renameFrom)
{
    // Without an animation setting, animation counts as on. The callback given to the window runs
    // the design-lost hook through DesignKept(true) whenever the window calls it.
    return EntryOf(windows::TFormPassword::Open(parent_(), slot, member, lastName, Look(), renameFrom,
        animate_ ? animate_() : true, [this] { DesignKept(true); }));
}

// Copies the welcome result field by field into the main window's entry.
PlayerEntry EntryOf(const windows::WelcomeResult& r)
{
    return PlayerEntry {r.start, r.name20, r.password5, r.storedPassword, r.games, r.total, r.lastName};
}

windows::LanStartAnswer StartFromWelcome(
    const LanStarter& start, const windows::WelcomeResult& r, const windows::LanTarget& target)
{
    // The window's role picks the join kind: Client joins, and any other role hosts.
    const LanRequest request {
        target.role == windows::LanRole::Client ? LanJoin::Client : LanJoin::Host, target.address, target.port};
    // Stay, and any value this switch does not list, ends in Stay.
    switch (start(EntryOf(r), request)) {
    case LanStarted::Start:
        return windows::LanStartAnswer::Start;
    case LanStarted::PortBusy:
        return windows::LanStartAnswer::PortBusy;
    case LanStarted::Stay:
        break;
    }
    return windows::LanStartAnswer::Stay;
}

namespace {

// The wait window as the main window sees it: each report goes to the plan and is shown at once.
class WaitAdapter final : public WaitWindow {
public:
    explicit WaitAdapter(windows::TFormWait& window)
        : window_(window)
    {
    }
    void Seated(int clients) override
    {
        // Each report updates the plan first and then refreshes the window, so the window shows
        // the same state that Wait checks.
        window_.plan().Seated(clients);
        window_.Refresh();
    }
    void Accepted() override
    {
        window_.plan().Accepted();
        window_.Refresh();
    }
    void JoinFailed() override
    {
        window_.plan().SetJoinFailed(true);
        window_.Refresh();
    }

private:
    windows::TFormWait& window_;
};

// How long the external address read may take before the address boxes show without it.
constexpr std::chrono::milliseconds kAddressTimeout {2000};

} // namespace

PlayerEntry DialogPrompts::WelcomeLan(int slot, const std::optional<storage::Member>& member,
    const QString& lastName, storage::Settings& settings, const LanStarter& start)
{
    // A slot from 1 to 5 with no stored member returns at once with start false and only the last
    // name, and no window opens. For example, slot 3 with no member gives start false.
    if (slot >= 1 && slot <= 5 && !member) return EntryOf(windows::WelcomeResult {false, {}, {}, {}, 0, 0, lastName});
    windows::LanWelcome lan;
    lan.settings = &settings;
    // start is captured by reference. It belongs to the caller and lives through the whole modal
    // exec below.
    lan.start = [&start](const windows::WelcomeResult& r, const windows::LanTarget& target) {
        return StartFromWelcome(start, r, target);
    };
    // The addresses are gathered only when the window asks for them, and the external read is
    // limited to kAddressTimeout.
    lan.addresses = [this] {
        return windows::AddressBoxes(InterfaceAddresses(), ExternalAddress(serviceSite_, kAddressTimeout));
    };
    // Without a publisher site the router help is left unset.
    if (!publisherSite_.empty())
        lan.help = [this] {
            QDesktopServices::openUrl(QUrl(QString::fromStdString(publisherSite_) + QStringLiteral("/help/router.html")));
        };
    windows::TFormPassword window(
        slot, member, lastName, Look(), std::move(lan), std::nullopt, parent_(), animate_ ? animate_() : true);
    window.exec();
    DesignKept(window.DesignFellBack());
    return EntryOf(window.Result());
}

WaitAnswer DialogPrompts::Wait(LanJoin role, const std::function<void(WaitWindow*)>& opened)
{
    // The wait window's role follows the join: Client waits as a client, and any other role waits
    // as the server.
    windows::TFormWait window(role == LanJoin::Client ? windows::LanRole::Client : windows::LanRole::Server, Look(), parent_());
    WaitAdapter adapter(window);
    // The caller gets the adapter before the loop runs and nullptr once it ends, so its reports
    // stop before the window is gone.
    opened(&adapter);
    // A report may have come before the loop ran.
    const bool started = window.plan().outcome() == windows::WaitOutcome::Start || window.exec() == QDialog::Accepted;
    opened(nullptr);
    DesignKept(window.DesignFellBack());
    return started ? WaitAnswer::Start : WaitAnswer::Cancel;
}

Byte DialogPrompts::Trump(Byte upCardSuit)
{
    // Trump passes an empty hint, and TrumpWithHint then skips OfferHint.
    return TrumpWithHint(upCardSuit, {});
}

Byte DialogPrompts::TrumpWithHint(Byte upCardSuit, const TrumpHint& hint)
{
    windows::TFormMastDeb window(upCardSuit, Look(), parent_());
    if (hint) window.OfferHint(hint);
    window.exec();
    DesignKept(window.DesignFellBack());
    return window.Chosen();
}

void DialogPrompts::GeneralCount(const QString& playerName, const storage::TCount& count)
{
    // The bool returned by Show is the design-fallback flag.
    DesignKept(windows::TFormCount::Show(parent_(), playerName, count, Look()));
}

void DialogPrompts::DesignKept(bool fellBack) const
{
    // Only a fallback with a hook set does anything; a false flag or a missing hook is ignored.
    if (fellBack && designLost_) designLost_();
}

windows::DialogLook DialogPrompts::Look() const
{
    // Without a settings function, the decor font name and the font sizes come from a default
    // Settings.
    const storage::Settings s = settings_ ? settings_() : storage::Settings {};
    return {design_(), language_(), serif_(), QFont(QString::fromStdString(s.fontDecor)), buttons_(), graphics_,
        s.sizeSerif, s.sizeDecor};
}

SpeedChoice DialogPrompts::Speed(int current)
{
    const windows::TFormSpeed::Answer answer = windows::TFormSpeed::Ask(parent_(), current, Look());
    // The fallback flag goes back to the caller inside the answer instead of through DesignKept.
    return {answer.speed, answer.designFellBack};
}

bool DialogPrompts::EndGame(const CycleEnd& end)
{
    // Account and Lan map one to one, and every other player type shows as the computer.
    const windows::EndPlayer player = end.player == CyclePlayer::Account ? windows::EndPlayer::Account
        : end.player == CyclePlayer::Lan                                 ? windows::EndPlayer::Lan
                                                                         : windows::EndPlayer::Computer;
    return windows::TFormEndGame::Show(
        parent_(), {end.place, end.score, player, end.qels}, Look(), animate_ ? animate_() : true, play_);
}

void DialogPrompts::History(const std::filesystem::path& folder)
{
    // The file chosen last in this run is offered again, and it is replaced by the window's choice
    // once the window closes.
    windows::TFHistory window(folder, historyFile_, Look(), parent_());
    window.exec();
    historyFile_ = window.Chosen();
    DesignKept(window.DesignFellBack());
}

void DialogPrompts::About()
{
    DesignKept(windows::TFormAbout::Show(parent_(), Look()));
}

void DialogPrompts::TopTen(const std::filesystem::path& list, LocalTable table)
{
    const windows::TopTenTable which
        = table == LocalTable::NetGames ? windows::TopTenTable::NetGames : windows::TopTenTable::GamesWithPc;
    const windows::DialogLook look = Look();
    // The list file is loaded and planned each time the window opens, in the look's language.
    windows::TFormTopTen::Show(parent_(), windows::PlanTopTen(storage::LoadPlayerList(list), which, look.language),
        which, look, animate_ ? animate_() : true);
}

void DialogPrompts::Radio(const RadioWindowRequest& request)
{
    // The pack stays open while the window shows its pictures.
    const PackFile pack(request.packPath);
    // The picture reader captures the pack by reference. The pack stays valid for it because exec
    // returns before the pack goes out of scope.
    windows::TFormRadio window(request.choice, request.readList,
        [&pack](const QString& name) { return pack.Read(ImageKind::Png, name); }, Look(), parent_());
    // The Switched signal reaches the request's hook only when one is set.
    QObject::connect(&window, &windows::TFormRadio::Switched, [&request](bool on) {
        if (request.switched) request.switched(on);
    });
    window.exec();
    DesignKept(window.DesignFellBack());
}

void DialogPrompts::Help(words::HelpContext context)
{
    // The stored language is first turned into one that help can use, and that value is compared.
    const int language = words::UsableLanguage(language_());
    // A window in another language gives way to one in the language now chosen.
    if (help_ && help_->language() != language) help_->close();
    // This second test also catches a window that close has only marked for deletion. With
    // WA_DeleteOnClose the deletion comes later, so help_ may still point to the old window here.
    if (!help_ || help_->language() != language) {
        help_ = new windows::TFormHelp(language, buttons_(), parent_());
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The same window is reused for each new context and brought to the front.
    help_->Open(context);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void DialogPrompts::Options()
{
    // Until an opener is set, the options entry shows the not-yet message.
    if (!options_) return NotYet();
    // The remembered page is passed by reference, so the opener can store the page that the window
    // closed on for the next call.
    options_(Look(), optionsPage_);
}

void DialogPrompts::NotYet()
{
    windows::ShowNotYet(parent_(), language_(), buttons_());
}

} // namespace corvane
