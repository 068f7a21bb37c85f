// The main window's questions and messages as the real modal windows.
#pragma once

#include <functional>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "engine/Sounds.h"
#include "presentation/Prompts.h"
#include "windows/DialogButtons.h"
#include "storage/Settings.h"
#include "windows/DialogDesign.h"
#include "windows/DialogLook.h"
#include "windows/OptionsRules.h"
#include "windows/TFormHelp.h"
#include "windows/TFormPassword.h"

namespace corvane {

// What the welcome window hands back, as the main window takes it.
PlayerEntry EntryOf(const windows::WelcomeResult& r);
// An OK of the welcome window's LAN form, passed to the main window's start.
windows::LanStartAnswer StartFromWelcome(
    const LanStarter& start, const windows::WelcomeResult& r, const windows::LanTarget& target);

class DialogPrompts final : public Prompts {
public:
    // language: read at every call, so a change shows at once.
    // design: the dialog design 1-4 of the settings, read at every call like the language.
    DialogPrompts(std::function<QWidget*()> parent, std::function<int()> language, std::function<QFont()> serif,
        std::function<int()> design = [] { return 1; },
        std::function<windows::DialogButtons()> buttons = [] { return windows::DialogButtons {}; },
        std::function<storage::Settings()> settings = {}, windows::GraphicsPictures graphics = {});

    void Error(const QString& text) override;
    void Information(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void Attention(const QString& line1, const QString& line2, const QString& line3) override;
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override;
    PlayerEntry WelcomeLan(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        storage::Settings& settings, const LanStarter& start) override;
    WaitAnswer Wait(LanJoin role, const std::function<void(WaitWindow*)>& opened) override;
    Byte Trump(Byte upCardSuit) override;
    Byte TrumpWithHint(Byte upCardSuit, const TrumpHint& hint) override;
    void GeneralCount(const QString& playerName, const storage::TCount& count) override;
    SpeedChoice Speed(int current) override;
    void Radio(const RadioWindowRequest& request) override;
    void Help(words::HelpContext context) override;
    bool EndGame(const CycleEnd& end) override;
    void TopTen(const std::filesystem::path& list, LocalTable table) override;
    void History(const std::filesystem::path& folder) override;
    void About() override;
    void Options() override;
    void NotYet() override;

    // What the end-of-game window plays as it opens; none: silent. Set once the sound output exists.
    void SetSounds(std::function<void(Sound)> play) { play_ = std::move(play); }
    // The animation setting, read when a window opens.
    void SetAnimation(std::function<bool()> animate) { animate_ = std::move(animate); }
    // How the options window is opened over the main window, once it exists; none: not yet there.
    // What follows a window whose design needed the missing graphics pack: the setting goes back to
    // design 1. None: nothing.
    void SetDesignLost(std::function<void()> lost) { designLost_ = std::move(lost); }
    using OptionsOpener = std::function<void(const windows::DialogLook&, windows::RememberedPage&)>;
    void SetOptions(OptionsOpener open) { options_ = std::move(open); }
    // The publisher's site (the welcome window's router help) and the online service (the address it
    // sees); empty: none, and nothing is fetched or opened.
    void SetSites(std::string publisher, std::string service)
    {
        publisherSite_ = std::move(publisher);
        serviceSite_ = std::move(service);
    }

    // The look a window opens with now, and what follows it: the other windows of the game use these too.
    windows::DialogLook Look() const;
    void DesignKept(bool fellBack) const;

private:
    std::function<QWidget*()> parent_;
    std::function<int()> language_;
    std::function<QFont()> serif_;
    std::function<int()> design_;
    // The new-buttons and touch options, read when a window opens.
    std::function<windows::DialogButtons()> buttons_;
    // The fonts' sizes and the decor style, read when a window opens; none: the defaults.
    std::function<storage::Settings()> settings_;
    windows::GraphicsPictures graphics_; // none: the graphics pack counts as missing
    std::function<void(Sound)> play_;
    std::function<bool()> animate_;
    std::function<void()> designLost_;
    std::optional<int> historyFile_; // the history file chosen last during this run
    QPointer<windows::TFormHelp> help_; // one help window, while it is open
    OptionsOpener options_;
    windows::RememberedPage optionsPage_; // the options window reopens on the page it was closed on
    std::string publisherSite_;
    std::string serviceSite_;
};

} // namespace corvane
