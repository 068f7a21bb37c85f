// The main window: the start-up order, the window modes, and which screen is shown: the title, the main
// menu or the card table with its pop-up menu. It owns the game session of the game being played.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "engine/Random.h"
#include "flow/TableLink.h"
#include "presentation/AfterGame.h"
#include "presentation/GameSession.h"
#include "presentation/LanGame.h"
#include "presentation/OnlineTable.h"
#include "presentation/MenuScreen.h"
#include "presentation/OptionChange.h"
#include "presentation/Prompts.h"
#include "presentation/TableSounds.h"
#include "presentation/TitleScreen.h"
#include "presentation/radio/MenuRadio.h"
#include "presentation/button/TouchEffect.h"
#include "presentation/menu/WorldStatisticsSource.h"
#include "presentation/online/AccountDesk.h"
#include "presentation/online/TournamentDesk.h"
#include "presentation/online/ChatDesk.h"
#include "presentation/online/ResultsDesk.h"
#include "presentation/packs/BuiltInImages.h"
#include "presentation/packs/ImageLoader.h"
#include "presentation/packs/PackNotices.h"
#include "presentation/recording/GameRecording.h"
#include "presentation/sound/MusicPlayer.h"
#include "presentation/table/TableLook.h"
#include "presentation/table/TableScreen.h"
#include "presentation/table/TurnClockView.h"
#include "storage/ProgramFiles.h"
#include "storage/Settings.h"
#include "storage/StartupChecks.h"
#include "words/HelpPages.h"
#include "words/Words.h"

namespace corvane {

class TForm1 final : public QWidget, private PackNotices {
    Q_OBJECT
public:
    struct Options {
        std::filesystem::path programFolder;
        std::filesystem::path temporaryFolder;
        // Pack search folders; empty: the current folder and its parent.
        std::vector<std::filesystem::path> packFolders;
        // Every random choice of the window (the shuffle, the back of the day) comes from this seed;
        // none: from the clock.
        std::optional<std::uint64_t> seed;
        // How the table is heard; none: silent.
        TableSounds* sounds = nullptr;
        // How the menu's tune is played; none: no music.
        MusicPlayer* music = nullptr;
        // How often a game recording takes a frame (`TimerGIF`).
        std::chrono::milliseconds gifTick = GameRecording::kTick;
        // The time the menu's clock, calendar and flames see; none: the system clock.
        MenuScreen::Clock clock;
        // What the menu's statistics panel reads; none: no online service, every read fails.
        WorldStatisticsSource* statistics = nullptr;
        // Where "QelRadio.ini" and the server's station list go; empty: the parent of the program folder.
        std::filesystem::path radioFolder;
        // The publisher's web site ("http://host"), where the music list and the server's station list
        // are fetched; empty: neither is (no music buttons, no station list from the server).
        std::string publisherSite;
        // How the radio and the music are played; none: silent.
        radio::StreamControl* radioStream = nullptr;
        radio::StreamControl* musicStream = nullptr;
        // The LAN table's byte network; none: no LAN game can start.
        lan::Network* network = nullptr;
        // The club's chat window, news page and menu badges; none: no club, no badges.
        ChatDesk* chat = nullptr;
        // The club's results (rated games, uploads, world top ten, statistics); none: no club.
        ResultsDesk* results = nullptr;
        // The club account (address update, remembered login, account window); none: no club.
        AccountDesk* account = nullptr;
        // The online tournament's window; none: no tournament.
        TournamentDesk* tournament = nullptr;
    };

    TForm1(const Options& options, Prompts& prompts);
    ~TForm1() override;

    // Runs the start-up that needs the window: settings, list checks, language, images, window mode.
    // False when a player list is missing or damaged and the program must end.
    bool StartUp();

    enum class Screen { Title, Menu, Table };
    Screen currentScreen() const { return screen_; }
    void EndTitleScreen();

    TitleScreen& title() { return *title_; }
    MenuScreen& menu() { return *menu_; }
    TableScreen& table() { return *table_; }
    MenuRadio& radio() { return *radio_; }
    // The game at the table; none on the title and menu screens.
    GameSession* session() { return session_.get(); }
    QMenu& popupMenu() { return *popup_; }
    const storage::Settings& settings() const { return settings_; }
    const storage::ProgramFiles& files() const { return files_; }
    void ApplyWindowMode(int mode);
    // Starts or stops the menu's tune (also the options window's music box).
    void PlayMusic(bool start);
    // The touch effect of button clicks and of cards taken from the hand; none while its option is off.
    std::shared_ptr<const TouchEffect> ButtonTouch() const;
    std::shared_ptr<const TouchEffect> CardTouch() const;

    // The options window writes the settings here and asks for the effect of each change.
    storage::Settings& EditSettings() { return settings_; }
    void OptionChanged(OptionChange change);
    // Loads the chosen face deck, back set or background; false when its pack is missing and the
    // setting went back to the built-in choice.
    bool ReloadChosen(ImageChoice choice);
    // Four faces of the loaded deck, as the options window shows them.
    std::array<QImage, 4> SampleFaces() const;
    PackLocator Packs() const;
    // Where packs are downloaded from; empty: nowhere.
    const std::string& PublisherSite() const { return options_.publisherSite; }
    // A picture of a pack, or null when the pack cannot be opened.
    QImage PackImage(const QString& name, const QString& packFile) const { return loader_->LoadPackImage(name, packFile); }

Q_SIGNALS:
    // A game sat down at the table; its session lives until the game has left it.
    void SessionStarted(GameSession* session);

public:
    // The table's pop-up menu commands.
    void GeneralScore();
    bool QuitToMenu(); // asks first; true when the game was left
    void ChangeName();
    // The account window (the menu's account link, the options window's passport); a notice without the club.
    void OpenAccount();
    // A seat has joined its table at the game server: the game sits down and waits for the deal.
    void SitDownOnline(std::shared_ptr<lan::OnlineSeat> seat);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // PackNotices
    void MissingPack(const QString& fileName) override;
    void MissingImage(const QString& name) override;

    void BuildMenuScreen();
    // A menu link icon: the windows behind them are not there yet.
    void OpenLink(MenuLink which);
    // Writes the built-in tune to the temporary file unless it is there, and opens it.
    void PrepareMusic();
    // Starts the tune again when it has ended while the title or the menu is shown.
    void Timer2Timer();
    MusicPlayer& Music() { return options_.music ? *options_.music : silentMusic_; }
    void RefreshMembers();
    // Gives the menu's player buttons and the table's two buttons the touch effect of the settings.
    void ApplyTouch();
    // A card click on the local hand: one that takes the card plays the touch effect first.
    void ClickCard(int index);
    void StartGame(int slot);
    // The welcome window in LAN form, the wait window, and the table the side gives.
    void StartLanGame(int slot, const std::optional<storage::Member>& member);
    // Sits down, or again before the first deal, at the LAN table as its seats stand.
    void SitDownLan();
    // The online game ended for this seat without its results, for the reason told.
    void OnlineStopped(OnlineStop why, const QString& nick);
    // The history line of an online game summed up here.
    void RecordOnlineGame(const OnlineGameResult& game);
    void OnlineGameLeft(const GameEnd& end);
    void ShowChat(int seat, const QString& text);
    // A peer left or refused our table while the game runs: the message, then back to the menu.
    void Interrupted();
    // Sits the local player down at a table joined to the others by link.
    void SitDown(const TableSetup& setup, const std::array<QString, 3>& names, std::unique_ptr<TableLink> link);
    void GameLeftTable(const GameEnd& end);
    // Tells the menu's statistics panel which account is logged in.
    void ShowPanelAccount();
    // The expert's choice for the local player's decision, when the hints are offered.
    void ShowHint();
    // What H in the trump-choice window answers; none when the hints are not offered.
    Prompts::TrumpHint TrumpHint();
    // The expert's choice for the local player's decision, marking the game as helped; none without a
    // session or a decision.
    std::optional<expert::ExpertChoice> TakeHint();
    void ApplyLanguage();
    void ShowWaitNotice(bool on);
    // Opens the help for players at a context.
    void Help(words::HelpContext context = words::HelpContext::Contents);
    // Keeps the table still while a modal question is open over it.
    TableHold HoldTable() { return TableHold(session_ ? &session_->presenter() : nullptr); }
    QString Text(words::W entry) const;
    QString MemberName() const;
    const std::filesystem::path& CurrentList() const { return files_.ListFor(settings_.networkGame); }

    // Sessions are deleted from the event loop: a game ends inside its own presenter's step.
    struct DeleteLater {
        void operator()(QObject* o) const { o->deleteLater(); }
    };

    Options options_;
    Prompts& prompts_;
    Rng rng_;
    SilentSounds silent_;
    SilentMusic silentMusic_;
    NoService noService_;
    class QTimer* Timer2 = nullptr;
    storage::ProgramFiles files_;
    storage::Settings settings_;
    storage::StartupChecks checks_;
    words::WordLookup words_;
    ImageTables tables_;
    ImageSettings imageSettings_;
    BuiltInImages builtIn_;
    std::unique_ptr<ImageLoader> loader_;
    // Reads the "GTouch" strip from the graphics pack each time it plays: the pack may come and go.
    std::shared_ptr<const TouchEffect> touch_;
    TableLook look_;
    TitleScreen* title_ = nullptr;
    MenuScreen* menu_ = nullptr;
    Rng musicRng_; // the music's random tracks, apart from the game's draws
    MenuRadio* radio_ = nullptr;
    TableScreen* table_ = nullptr;
    std::unique_ptr<GameSession, DeleteLater> session_;
    AfterGame afterGame_;
    LanGame lan_;
    OnlineTable online_;
    TurnClockView* clocks_ = nullptr;
    QMenu* popup_ = nullptr;
    class QLabel* waitNotice_ = nullptr;
    QAction* genCount_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* changeName_ = nullptr;
    Screen screen_ = Screen::Title;

    PlayerAtTable player_; // the local player of the running game
    bool ratedGame_ = false; // the running game is played for the account's global rating
    int seat_ = 1; // the local player's seat at the running game's table
    // Last: a recording finished on destruction may still report through the members above.
    GameRecording recording_;
};

} // namespace corvane
