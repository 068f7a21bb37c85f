/*
 * Runs the main window: it owns the settings, the program's files and the title, menu and table
 * screens, and screen_ tells which of them is up. StartUp loads the settings and checks the files,
 * and then the title gives way to BuildMenuScreen. A chosen slot goes through the welcome prompts
 * to SitDown, which makes a GameSession bound to the table view. GameSession::Ended comes back
 * through GameLeftTable, which records the result and rebuilds the menu. LAN and online games add
 * lan_ and online_, whose reports arrive queued and end a game through Interrupted or
 * OnlineStopped. Modal prompts over a game are shown while a TableHold from HoldTable lives.
 */
#include "TForm1.h"

#include <QApplication>
#include <QCursor>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <random>

#include "engine/Scoring.h"
#include "presentation/PacingPresser.h"
#include "presentation/menu/StatisticsPanel.h"
#include "presentation/packs/PackFile.h"
#include "presentation/packs/PackFiles.h"
#include "presentation/sound/MusicPlayerFile.h"
#include "resources/Music.h"
#include "storage/Cp1251.h"
#include "storage/HistoryFile.h"
#include "storage/GeneralCount.h"
#include "storage/MemberCaption.h"
#include "storage/NoAddressUpdate.h"
#include "storage/PlayerListFile.h"
#include "storage/ProgramFiles.h"
#include "storage/SettingsFile.h"
#include "words/Texts.h"

namespace corvane {

using words::W;

namespace {

// The look at a settled table before "fewer clicks" presses its pacing confirmation.
constexpr int kPacingLookMs = 900;

// Decodes code page 1251 bytes, such as the padded stored player name, into a QString.
QString FromCp1251(const std::string& bytes)
{
    return QString::fromStdString(storage::Utf8FromCp1251(bytes));
}

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Without a fixed seed, the generators start from the steady clock XOR a random_device draw.
std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ std::random_device {}();
}

// With no folders given, the standard pack locations are used; otherwise only the given folders
// are searched.
PackLocator LocatorFor(const std::vector<std::filesystem::path>& folders)
{
    if (folders.empty()) return PackLocator::Standard();
    QStringList list;
    for (const auto& f : folders)
        list << PathText(f);
    return PackLocator(list);
}

// Copies the picture choices out of the settings. ApplyWindowMode and ReloadChosen later copy the
// loader's corrections back into the settings.
ImageSettings ImageSettingsOf(const storage::Settings& s)
{
    ImageSettings i;
    i.faceDeck = s.faceDeck;
    i.backSet = s.backSet;
    i.backAlwaysOne = s.alwaysOneBack;
    i.picture = s.backgroundPicture;
    i.variant = s.backgroundVariant;
    i.menuDesign = s.menuDesign;
    i.tableDesign = s.tableDesign;
    return i;
}

FontStyles FontStylesOf(const storage::Settings& s)
{
    FontStyles f;
    f.decor = QString::fromStdString(s.fontDecor);
    f.serif = QString::fromStdString(s.fontSerif);
    f.fixed = QString::fromStdString(s.fontFixed);
    f.conew = QString::fromStdString(s.fontConew);
    f.decorPercent = s.sizeDecor;
    f.serifPercent = s.sizeSerif;
    f.fixedPercent = s.sizeFixed;
    f.conewPercent = s.sizeConew;
    return f;
}

// The radio's files lie in the folder that holds the program's folder.
std::filesystem::path ParentOf(const std::filesystem::path& programFolder)
{
    // The path is made absolute and normalized first. For a path ending in a separator, such as
    // /games/corvane/, has_filename is false, so one parent_path strips the empty name and the
    // second gives /games.
    std::filesystem::path folder = std::filesystem::absolute(programFolder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.parent_path();
}

} // namespace

// With options.seed set, rng_ takes the seed and musicRng_ takes the seed plus one, so tests
// repeat both without sharing one sequence. words_ reads the language through settings_, so every
// text follows settings_.language as it changes.
TForm1::TForm1(const Options& options, Prompts& prompts)
    : options_(options)
    , prompts_(prompts)
    , rng_(options.seed.value_or(ClockSeed()))
    , files_(storage::ProgramFiles::In(options.programFolder, options.temporaryFolder))
    , words_(&settings_.language)
    , look_(tables_, builtIn_)
    , musicRng_(options.seed.value_or(ClockSeed()) + 1)
    , afterGame_(prompts, words_)
    , lan_(options.network, prompts,
          {[this] { SitDownLan(); }, [this](int seat, const QString& text) { ShowChat(seat, text); },
              // The side reports from inside its own socket handler, which the ending closes.
              [this] { QMetaObject::invokeMethod(this, &TForm1::Interrupted, Qt::QueuedConnection); }})
    , online_(options.sounds,
          {[this](int seat, const QString& text) { ShowChat(seat, text); },
              [this] {
                  // The server's end: seats 2 and 3 may sum up now.
                  table_->chat().SetInputEnabled(false);
                  // Chat input closes first, and the flow's EndedOnServer is submitted only when a
                  // session exists.
                  if (session_) session_->presenter().Submit([](TableFlow& f) { return f.EndedOnServer(); });
              },
              [this](OnlineStop why, const QString& nick) { OnlineStopped(why, nick); },
              [this] {
                  // Each clock report redraws the view at the clock's position with its seconds
                  // left.
                  if (clocks_) clocks_->ShowClock(online_.clock().position(), online_.clock().secondsLeft());
              }})
    , recording_(*this, options.gifTick, [this] {
        // The disk error is shown while the table is held, so no step moves under the message box.
        const TableHold hold = HoldTable();
        prompts_.Error(Text(W::DiskWriteError));
        update(); // the recording's felt goes
    })
{
    setObjectName(QStringLiteral("TForm1"));
    // This window is also the PackNotices the loader reports missing packs and images to, through
    // MissingPack and MissingImage.
    PackNotices& notices = *this;
    loader_ = std::make_unique<ImageLoader>(
        tables_, imageSettings_, notices, LocatorFor(options.packFolders), builtIn_);
    // The effect gets a function that reads the GTouch PNG from the graphics pack, not the picture
    // itself.
    touch_ = std::make_shared<const TouchEffect>([packs = LocatorFor(options.packFolders)] {
        const PackFile pack(packs.Find(packs::kGraphics));
        return pack.Read(ImageKind::Png, QStringLiteral("GTouch"));
    });
    title_ = new TitleScreen(look_, words_, this);
    // Without a statistics source, the menu reads noService_.
    menu_ = new MenuScreen(look_, words_, options.statistics ? *options.statistics : noService_, this);
    menu_->SetPacks(LocatorFor(options.packFolders));
    menu_->SetClock(options.clock);
    MenuRadio::Setup radio;
    radio.packs = LocatorFor(options.packFolders);
    // With no radio folder given, the folder above the program's folder is used, as worked out by
    // ParentOf.
    radio.radioFolder = options.radioFolder.empty() ? ParentOf(files_.folder) : options.radioFolder;
    radio.site = options.publisherSite;
    radio.radioStream = options.radioStream;
    radio.musicStream = options.musicStream;
    // Music picks draw from musicRng_, so they never shift the game's own random sequence.
    radio.pick = [this](int n) { return musicRng_.Uniform(static_cast<std::uint32_t>(n)); };
    radio_ = new MenuRadio(radio, look_, words_, prompts_, menu_->balloon(), menu_);
    table_ = new TableScreen(look_, words_, options.sounds ? *options.sounds : silent_, this);
    // The menu and the table start hidden, and StartUp shows the title.
    menu_->hide();
    table_->hide();

    // ShowWaitNotice draws and shows this label when it is needed.
    waitNotice_ = new QLabel(this);
    waitNotice_->hide();

    popup_ = new QMenu(this);
    // The three game items are kept so they can be switched: BuildMenuScreen disables them and
    // SitDown enables them.
    genCount_ = popup_->addAction(QString(), this, &TForm1::GeneralScore);
    genCount_->setObjectName(QStringLiteral("GenCount"));
    quit_ = popup_->addAction(QString(), this, [this] { QuitToMenu(); });
    quit_->setObjectName(QStringLiteral("Quit"));
    changeName_ = popup_->addAction(QString(), this, &TForm1::ChangeName);
    changeName_->setObjectName(QStringLiteral("ChangeName"));
    // These five items carry their text entry in data(), which ApplyLanguage reads to set their
    // texts again. The three above have no data and are set by name.
    for (W item : {W::Speed, W::Help, W::About, W::Radio, W::Chat}) {
        QAction* a = popup_->addAction(QString(), this, [this, item] {
            // Each item runs with the table held, so a running game waits behind its window.
            const TableHold hold = HoldTable();
            if (item == W::Help) {
                Help();
            } else if (item == W::Speed) {
                const SpeedChoice choice = prompts_.Speed(settings_.speed);
                settings_.speed = choice.speed;
                // The speed window's design needed a missing pack, so the dialog design falls back
                // to 1.
                if (choice.dialogDesignLost) storage::SetDialogDesign(settings_, 1);
                table_->SetSpeed(settings_.speed);
            } else if (item == W::Radio) {
                radio_->MRadio();
            } else if (item == W::About) {
                prompts_.About();
            } else if (item == W::Chat && options_.chat) {
                options_.chat->OpenChat();
            } else
                prompts_.NotYet();
        });
        a->setData(static_cast<int>(item));
    }

    connect(menu_, &MenuScreen::PlayerChosen, this, &TForm1::StartGame);
    connect(menu_, &MenuScreen::ExitChosen, this, &QWidget::close);
    connect(menu_, &MenuScreen::ModeChosen, this, [this] {
        // The club view toggles between 1 and 2; any value other than 1 becomes 1.
        settings_.clubView = settings_.clubView == 1 ? 2 : 1;
        BuildMenuScreen();
    });
    // The new tint is only stored in the settings, and closeEvent saves it.
    connect(menu_, &MenuScreen::CaptionTintChanged, this, [this](int variant) { settings_.captionTint = variant; });
    connect(menu_, &MenuScreen::LinkChosen, this, &TForm1::OpenLink);
    if (options_.chat) {
        // The calendar timer goes on over a game, where a new message may open the chat window.
        connect(menu_, &MenuScreen::CalendarTicked, this, [this] {
            options_.chat->CalendarTick(screen_ == Screen::Table ? DeskScreen::Table : DeskScreen::Menu);
        });
        connect(menu_, &MenuScreen::NewsBadgeClicked, this, [this] { options_.chat->OpenNews(); });
        connect(menu_, &MenuScreen::ChatBadgeClicked, this, [this] { options_.chat->OpenChat(); });
        options_.chat->SetBadgesChanged([this] {
            // Badge changes reach the menu only while it is shown; BuildMenuScreen shows the
            // current badges when the menu returns.
            if (screen_ == Screen::Menu) menu_->ShowBadges(options_.chat->Badges());
        });
    }
    connect(menu_, &MenuScreen::TopTenChosen, this, [this] {
        // Design 4 shows the world top ten.
        if (options_.results && storage::DialogDesign(settings_) == 4) {
            options_.results->OpenWorldTopTen(settings_);
            return;
        }
        // Otherwise the local top ten of the current list is shown, the net games table when the
        // network option is on.
        prompts_.TopTen(CurrentList(), settings_.networkGame ? LocalTable::NetGames : LocalTable::GamesWithPc);
    });
    connect(menu_, &MenuScreen::HistoryChosen, this, [this] { prompts_.History(files_.historyFolder); });
    connect(menu_, &MenuScreen::OptionsChosen, this, [this] { prompts_.Options(); });
    connect(title_, &TitleScreen::Finished, this, &TForm1::EndTitleScreen);
    // The table reports what the player does; the session of the game decides what it means.
    connect(table_, &TableScreen::MainPressed, this, [this] {
        // A press with no session, for example after the game has left the table, does nothing.
        if (session_) session_->PressMain();
    });
    connect(table_, &TableScreen::SecondPressed, this, [this] {
        if (session_) session_->PressSecond();
    });
    connect(table_, &TableScreen::CardClicked, this, &TForm1::ClickCard);
    connect(table_, &TableScreen::CardRightClicked, this, [this](int index) {
        if (session_) session_->RightClickCard(index);
    });
    connect(table_, &TableScreen::TrumpChoiceWanted, this, [this](Byte up) {
        if (!session_) return;
        const TableHold hold = HoldTable();
        // The hint function is empty when hints are not offered; see TrumpHint.
        const Byte suit = prompts_.TrumpWithHint(up, TrumpHint());
        session_->ChooseTrump(suit);
    });
    connect(table_, &TableScreen::DealStarted, &recording_, &GameRecording::DealStarted);
    connect(table_, &TableScreen::DealStarted, this, [this] {
        // The menu may have left its own background behind.
        if (settings_.menuDesign != settings_.tableDesign) loader_->LoadBackground(settings_.tableDesign == 1);
        // The back of the day is picked from today's date with rng_, and look_ is told that the
        // images changed.
        loader_->ChooseBackOfDay(
            QDate::currentDate(), [this](int n) { return rng_.Uniform(static_cast<std::uint32_t>(n)); });
        look_.Reloaded();
    });
    // A deal stops the menu's tune.
    connect(table_, &TableScreen::DealStarted, this, [this] { PlayMusic(false); });
    connect(&table_->aids(), &TableAids::HintWanted, this, &TForm1::ShowHint);
    connect(&table_->chat(), &ChatBox::Sent, this, [this](const QString& text) {
        // Chat goes to the active online seat first, and otherwise to the LAN side.
        if (online_.active())
            online_.SendChat(text);
        else
            lan_.SendChat(text);
    });
    // The turn clocks lie over the table and stay hidden until an online game sits down.
    clocks_ = new TurnClockView(look_, table_);
    clocks_->hide();
    connect(table_, &TableScreen::DealStarted, this, [this] {
        // Only an online game with a tournament service shows the tournament's names.
        if (!online_.active() || !options_.tournament) return;
        // The service is asked from the event loop, not from inside the deal being shown.
        QTimer::singleShot(0, this, [this] {
            // Checked again, because the game may have ended before the queued call ran.
            if (!online_.active() || !options_.tournament) return;
            const std::array<QString, 3> bySeat = options_.tournament->DealStarted();
            // Seat numbers become table positions relative to the local seat. An empty name leaves
            // that place as SetNames set it.
            const int seat = online_.Setup(false).seat;
            for (int s = 1; s <= 3; ++s) {
                const QString& name = bySeat[static_cast<std::size_t>(s - 1)];
                if (name.isEmpty()) continue;
                const int p = SeatToPosition(s, seat);
                table_->SetName(p, name);
                // The picture the bridge stored for the player, shown over the bid bar.
                const auto file = storage::PlayerPicturePath(files_.historyFolder, name.toStdString());
                // With no stored picture, the bar's picture is cleared.
                table_->bar(p).SetPicture(file ? QString::fromStdString(file->string()) : QString());
            }
            table_->update();
        });
    });
    connect(&table_->chat(), &ChatBox::RevealToggled, table_, &TableScreen::SetRevealed);
    // Timer2 checks every 55 ms whether the menu's tune has stopped and should start again.
    Timer2 = new QTimer(this);
    Timer2->setInterval(55);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
}

TForm1::~TForm1()
{
    // The chat service holds a callback into this window, and it is cleared so nothing calls a
    // destroyed window.
    if (options_.chat) options_.chat->SetBadgesChanged({});
}

QString TForm1::Text(W entry) const
{
    return Lines(words_(entry));
}

bool TForm1::StartUp()
{
    storage::NoAddressUpdate noUpdate;
    // Without a settings file this is a fresh installation, which the start-up statistics have not counted yet
    // (the flag's default says counted, so a first run would otherwise never be).
    std::error_code noFile;
    const bool freshInstallation = !std::filesystem::exists(files_.settings, noFile);
    // Settings are loaded with the account service's address update when there is one, and with
    // none otherwise.
    settings_ = storage::LoadSettings(files_.settings, options_.account ? options_.account->AddressUpdate() : noUpdate);
    if (freshInstallation) settings_.installationCounted = false;
    settings_.aids = storage::LoadAidSettings(files_.aids);
    // The title is shown before the checks, so their error boxes appear over it.
    screen_ = Screen::Title;
    title_->show();
    title_->raise();
    // Each problem found is reported, and start-up goes on unless the checks set endProgram.
    checks_ = storage::RunStartupChecks(files_, settings_);
    for (const storage::ListProblem& problem : checks_.problems) {
        const QString path = PathText(problem.file);
        switch (problem.outcome) {
        case storage::ListCheck::Missing:
            prompts_.Error(Text(W::CantFindFile) + QStringLiteral(" \"") + path + QStringLiteral("\"!"));
            break;
        case storage::ListCheck::Damaged:
            prompts_.Error(Text(W::IncorrectFile) + QStringLiteral(" \"") + path + QStringLiteral("\"!"));
            break;
        case storage::ListCheck::Attributes:
            prompts_.Error(Text(W::FileQuoteOpen) + path + Text(W::FileBadAttributes));
            break;
        case storage::ListCheck::Ok:
            break;
        }
    }
    // A false result tells the caller to end the program.
    if (checks_.endProgram) return false;
    // Language, fonts and window mode are set before the first paint. ApplyWindowMode loads every
    // picture for the scale and lays out the screens.
    ApplyLanguage();
    imageSettings_ = ImageSettingsOf(settings_);
    look_.SetFonts(FontStylesOf(settings_));
    ApplyWindowMode(settings_.windowSize);
    update();
    // The radio and the tune are prepared even with music off, so the option can turn music on
    // later.
    radio_->CheckRadio(settings_.radioFromServer);
    radio_->LoadMusicList();
    PrepareMusic();
    if (settings_.music) PlayMusic(true);
    // Timer2 runs from here for the rest of the program.
    Timer2->start();
    if (options_.account) options_.account->StartUp(settings_);
    if (options_.results) options_.results->StartUp(settings_, checks_.distributionLabel);
    return true;
}

void TForm1::PrepareMusic()
{
    // The built-in MIDI tune is written once to a temporary file and opened from there. A failed
    // write is reported, but the player still opens that path.
    const QByteArray tune = MidiSong();
    const std::string_view bytes(tune.constData(), static_cast<std::size_t>(tune.size()));
    if (WriteTuneOnce(bytes, files_.temporaryTune) == TuneFile::Failed) prompts_.Error(Text(W::CantCreateMusicFile));
    Music().Open(files_.temporaryTune);
}

void TForm1::PlayMusic(bool start)
{
    if (start)
        Music().Start();
    else
        Music().Stop();
}

void TForm1::Timer2Timer()
{
    // Restarts the tune after it ends, but never over the table, where a deal stops it.
    if (settings_.music && screen_ != Screen::Table && !Music().Playing()) PlayMusic(true);
}

void TForm1::ApplyLanguage()
{
    setWindowTitle(ToQString(words_.Title()));
    genCount_->setText(Text(W::GeneralScore));
    quit_->setText(Text(W::ExitToMenu));
    changeName_->setText(Text(W::ChangeName));
    // Only the actions with data carry a text entry to set.
    for (QAction* a : popup_->actions())
        if (a->data().isValid()) a->setText(Text(static_cast<W>(a->data().toInt())));
    menu_->Retranslate(settings_.clubView);
    table_->Retranslate();
}

void TForm1::ApplyWindowMode(int mode)
{
    // Recordings are of the small window; the film ends complete at the size it began.
    if (mode != 1) recording_.Finish();
    ScaleState scale;
    if (mode == 2) {
        // The window fills the work area; its client size is what is left inside the frame.
        const QRect area = QWidget::screen() ? QWidget::screen()->availableGeometry()
                                             : QRect(0, 0, kDesignWidth, kDesignHeight);
        // The frame's size is the frame geometry minus the client geometry. For example, 816x639
        // against 800x600 gives 16x39, so a 1920x1040 work area leaves 1904x1001 for the client.
        const QSize frame = frameGeometry().size() - geometry().size();
        scale = ScaleState::ForMode(2, area.width() - frame.width(), area.height() - frame.height());
        move(area.topLeft());
    } else {
        // Every mode other than 2 takes its fixed client size from ScaleState.
        scale = ScaleState::ForMode(mode);
    }
    setFixedSize(scale.clientWidth, scale.clientHeight);
    look_.SetScale(scale);
    loader_->SetScale(scale);
    // The table design picks the background loaded here; BuildMenuScreen loads the menu's own when
    // the two designs differ.
    loader_->LoadBackground(imageSettings_.tableDesign == 1);
    loader_->LoadFaceDeck();
    loader_->LoadMenuPictures();
    // A missing pack reset the choice; the settings keep what is really shown.
    settings_.faceDeck = imageSettings_.faceDeck;
    settings_.backSet = imageSettings_.backSet;
    settings_.backgroundPicture = imageSettings_.picture;
    settings_.backgroundVariant = imageSettings_.variant;
    look_.Reloaded();
    // Each screen fills the client area at the new size before it is laid out again.
    for (QWidget* screenWidget : std::initializer_list<QWidget*> {title_, menu_, table_})
        screenWidget->setGeometry(0, 0, scale.clientWidth, scale.clientHeight);
    menu_->Relayout();
    table_->Relayout();
    update();
}

void TForm1::EndTitleScreen()
{
    // The title can finish by itself or by a key, and only the first call builds the menu.
    if (screen_ != Screen::Title) return;
    // A station left on at the last exit takes the place of the tune.
    if (radio_->On()) {
        settings_.music = false;
        PlayMusic(false);
    }
    radio_->TitleOver();
    BuildMenuScreen();
}

void TForm1::BuildMenuScreen()
{
    // screen_ is set first, because paintEvent, the key handler and the badge callback read it.
    screen_ = Screen::Menu;
    title_->hide();
    table_->hide();
    ShowWaitNotice(false);
    // The popup's game items are off on the menu.
    genCount_->setEnabled(false);
    quit_->setEnabled(false);
    changeName_->setEnabled(false);
    // The window is centred in its screen's work area. For example, a 1920-wide area and an
    // 800-wide window put it at left + 560.
    if (QScreen* s = QWidget::screen()) {
        const QRect area = s->availableGeometry();
        move(area.left() + RoundEven((area.width() - width()) / 2.0),
            area.top() + RoundEven((area.height() - height()) / 2.0));
    }
    // The menu has a background of its own when its design is not the table's.
    if (settings_.menuDesign != settings_.tableDesign) {
        // This loads the menu's own background; the table's comes back at the next deal.
        loader_->LoadBackground(settings_.menuDesign == 1);
        look_.Reloaded();
    }
    // The buttons' design, touch effect, texts, slot captions and the panel's account are all set
    // before Build starts the menu's timers.
    menu_->ApplyDesign(settings_.menuDesign, settings_.newButtons);
    ApplyTouch();
    menu_->Retranslate(settings_.clubView);
    RefreshMembers();
    ShowPanelAccount();
    menu_->Build(settings_);
    if (options_.chat) menu_->ShowBadges(options_.chat->Badges());
    radio_->Draw();
    menu_->show();
    update();
}

void TForm1::ShowPanelAccount()
{
    if (!options_.results) return;
    // With no account nick, the panel shows no account.
    const std::optional<std::string> nick = options_.results->AccountNick();
    menu_->statisticsPanel().SetAccount(nick ? std::optional<PanelAccount>(PanelAccount {*nick}) : std::nullopt);
}

void TForm1::OpenLink(MenuLink which)
{
    switch (which) {
    // Without a tournament service, or when it will not open, the player is asked to log in.
    case MenuLink::Tournament:
        if (!options_.tournament || !options_.tournament->Open(settings_))
            prompts_.Attention(Text(W::LogInToAccount), QString(), QString());
        break;
    case MenuLink::AndroidPackage:
        // No package address is configured.
        prompts_.Attention(Text(W::Download), QStringLiteral("\"") + ToQString(words_.Title()) + QStringLiteral(".apk\""), QString());
        break;
    case MenuLink::OnlineHelp:
        Help();
        break;
    case MenuLink::WorldTopTen:
        if (options_.results)
            options_.results->OpenWorldTopTen(settings_);
        else
            prompts_.NotYet();
        break;
    case MenuLink::WorldStatistics:
        if (options_.results)
            options_.results->OpenWorldStatistics(settings_);
        else
            prompts_.NotYet();
        break;
    // These three links all open the account window.
    case MenuLink::OtherGames:
    case MenuLink::StorePage:
    case MenuLink::Account:
        OpenAccount();
        break;
    }
}

void TForm1::OpenAccount()
{
    if (options_.account)
        options_.account->ShowAccount();
    else
        prompts_.NotYet();
    // The panel's account is read again after ShowAccount returns.
    ShowPanelAccount();
}

std::shared_ptr<const TouchEffect> TForm1::ButtonTouch() const
{
    // With no effect, the buttons click at once.
    return settings_.touchButtons ? touch_ : nullptr;
}

std::shared_ptr<const TouchEffect> TForm1::CardTouch() const
{
    return settings_.touchCards ? touch_ : nullptr;
}

void TForm1::ApplyTouch()
{
    menu_->SetTouch(ButtonTouch());
    table_->mainButton().SetTouch(ButtonTouch());
    table_->secondButton().SetTouch(ButtonTouch());
}

void TForm1::ClickCard(int index)
{
    // With no session, the click is dropped.
    if (!session_) return;
    const std::shared_ptr<const TouchEffect> touch = CardTouch();
    // A click that waits for earlier steps is judged when it runs, so only an idle table plays the touch.
    TablePresenter& presenter = session_->presenter();
    // The click goes straight on when there is no touch effect, when the table is busy or held, or
    // when the click would take no card.
    if (!touch || presenter.Busy() || presenter.held() || !presenter.flow().ClickTakesCard(index)) {
        session_->ClickCard(index);
        return;
    }
    // The table stands still under the effect; the card goes once it has ended.
    auto hold = std::make_shared<TableHold>(&presenter);
    // The hold lives in the callback and is released only after the click, so the table stands
    // still for the whole effect.
    touch->Play(table_, QCursor::pos(),
        [this, index, hold, session = QPointer<GameSession>(session_.get())]() mutable {
            // The session is tracked by a QPointer and compared with the current one, so a click
            // meant for a game that ended or was replaced in the meantime is dropped.
            if (session && session == session_.get()) session->ClickCard(index);
            hold.reset();
        });
}

void TForm1::RefreshMembers()
{
    // If the list cannot be read, all five captions stay empty.
    const auto list = storage::LoadPlayerList(CurrentList());
    // Captions are fitted to the widths of the fixed font at height 11, under the user's size
    // percentage.
    const QFont font = look_.Font(look_.fonts().fixed, FontHeight(11, look_.fonts().fixedPercent), false);
    const QFontMetrics metrics(font);
    std::array<QString, 5> captions;
    for (int slot = 1; slot <= 5; ++slot) {
        if (!list) continue;
        const std::string caption = storage::FittedMemberCaption(
            list->MemberLine(slot), settings_.clubView, [&](std::string_view utf8) {
                return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), utf8.size()));
            });
        captions[slot - 1] = QString::fromStdString(caption);
    }
    menu_->SetMembers(captions);
}

QString TForm1::MemberName() const
{
    // name20 is padded to 20 bytes, and trimming removes the padding.
    return FromCp1251(player_.entry.name20).trimmed();
}

void TForm1::StartGame(int slot)
{
    std::optional<storage::Member> member;
    // Slots 1 to 5 need a member in the list; slot 6 (New Player) goes on with none.
    if (slot >= 1 && slot <= 5) {
        const auto list = storage::LoadPlayerList(CurrentList());
        if (list) member = storage::ParseMemberLine(list->MemberLine(slot));
        if (!member) return; // an empty slot does nothing
    }
    if (settings_.networkGame) {
        StartLanGame(slot, member);
        return;
    }
    const PlayerEntry entry
        = prompts_.Welcome(slot, member, QString::fromStdString(settings_.lastLanName), std::nullopt);
    // The last name entered is kept even when the window is cancelled.
    if (!entry.lastName.isEmpty()) settings_.lastLanName = entry.lastName.toStdString();
    if (!entry.start) return;
    // The rating before the game, or 0 for a new player.
    player_ = PlayerAtTable {slot, entry, member ? member->rating : 0.0};
    // A game is rated only when a results service accepts its start.
    ratedGame_ = options_.results && options_.results->GameStart(settings_);
    // Offline, the local player takes seat 1 and position 3, with two computer players named PC.
    SitDown(TableSetup {TableMode::Offline, 1, settings_.openCards},
        {QStringLiteral("PC"), QStringLiteral("PC"), MemberName()}, std::make_unique<NoLink>());
}

void TForm1::StartLanGame(int slot, const std::optional<storage::Member>& member)
{
    const PlayerEntry entry = prompts_.WelcomeLan(slot, member, QString::fromStdString(settings_.lastLanName),
        settings_, [this](const PlayerEntry& e, const LanRequest& r) { return lan_.Start(e, r); });
    if (!entry.lastName.isEmpty()) settings_.lastLanName = entry.lastName.toStdString();
    // A cancelled window, or a LAN side that did not start, leaves nothing open.
    if (!entry.start || !lan_.active()) {
        lan_.Close();
        return;
    }
    player_ = PlayerAtTable {slot, entry, member ? member->rating : 0.0};
    SitDownLan();
}

void TForm1::SitDownLan()
{
    // A client's table may change only before the first deal: the seats would no longer match the cards.
    if (session_ && session_->table().rec.dealCounter != 0) return;
    if (session_) {
        // The old link must let go of the side before the new one takes it.
        session_->presenter().SetView(nullptr);
        delete session_.release();
    }
    // The setup and the names come from the LAN side, so the positions follow the local seat.
    const TableSetup setup = lan_.Setup(settings_.openCards);
    SitDown(setup, lan_.NamesByPosition(), lan_.MakeLink());
    // A refused remote frame breaks off the LAN side and ends the game as an interruption.
    connect(session_.get(), &GameSession::RemoteRefused, this, [this] {
        lan_.BreakOff();
        Interrupted();
    });
}

void TForm1::SitDownOnline(std::shared_ptr<lan::OnlineSeat> seat)
{
    // A seat that arrives while a game runs, or a null seat, is ignored.
    if (session_ || !seat) return;
    online_.Sit(std::move(seat));
    PlayerEntry entry;
    entry.start = true;
    // Slot 0: an online player has no place in the local list.
    player_ = PlayerAtTable {0, entry, 0.0};
    SitDown(online_.Setup(settings_.openCards), online_.NamesByPosition(), online_.MakeLink());
    // Each settled step drives the online turn clock.
    connect(&session_->presenter(), &TablePresenter::Idle, this, [this] {
        if (!session_) return;
        online_.Follow(session_->table().rec);
        // The other places are taken once the server deals.
        if (session_->table().rec.dealCounter > 0) ShowWaitNotice(false);
    });
    connect(session_.get(), &GameSession::RemoteRefused, this, [this] { OnlineStopped(OnlineStop::Refused, {}); });
    // The clock view is laid over the whole table.
    clocks_->setGeometry(table_->rect());
    clocks_->show();
    clocks_->raise();
    // Until the table is full the player sees why nothing happens.
    ShowWaitNotice(true);
}

void TForm1::OnlineStopped(OnlineStop why, const QString& nick)
{
    ShowWaitNotice(false);
    table_->chat().SetInputEnabled(false);
    // The seat closes before the game is judged; a stop after the last result only closes it.
    online_.Close();
    // After the last result the players only leave.
    if (!session_ || !session_->flow().gameRunning() || session_->table().rec.state == State::GameOver) return;
    // Another player's leaving or time-out wins the game here, the player's own time-out loses it,
    // and a lost or refused connection says neither.
    const bool won = why == OnlineStop::PlayerLeft || why == OnlineStop::PlayerTimeUp;
    (options_.sounds ? *options_.sounds : silent_).Play(why == OnlineStop::PlayerTimeUp ? Sound::DealWentWell : Sound::Refusal, [] {});
    QString line;
    switch (why) {
    case OnlineStop::OwnTimeUp:
        line = Text(W::YourTimeIsUp);
        break;
    case OnlineStop::PlayerLeft:
        line = Text(W::PlayerInterruptedPrefix) + QLatin1Char(' ') + nick + QLatin1Char(' ') + Text(W::InterruptedTheGame);
        break;
    case OnlineStop::PlayerTimeUp:
        line = Text(W::PlayerTimeUpPrefix) + QLatin1Char(' ') + nick + QLatin1Char(' ') + Text(W::TimeIsUp);
        break;
    case OnlineStop::ServerLost:
    case OnlineStop::Refused:
        line = Text(W::LostConnection);
        break;
    }
    {
        const TableHold hold = HoldTable();
        prompts_.Attention(line, won ? Text(W::YouWon) : why == OnlineStop::OwnTimeUp ? Text(W::YouLose) : QString(), QString());
    }
    // The game ended without the player leaving: the server keeps what the tournament records.
    if (session_) session_->BreakOff();
}

void TForm1::RecordOnlineGame(const OnlineGameResult& game)
{
    // The players' names from the local one round the table (positions 3, 2, 1), cut to 51 characters.
    QString names;
    // p runs 3, 2, 1, so names Ann, Bob and Cid at positions 1 to 3 give Cid/Bob/Ann.
    for (int p = 3; p >= 1; --p) {
        if (p != 3) names += QLatin1Char('/');
        names += table_->names()[static_cast<std::size_t>(p - 1)].trimmed();
    }
    // The names are cut to 51 characters before encoding, and the line is kept as a tournament
    // game with no aid.
    const storage::HisStr line {storage::Cp1251FromUtf8(names.left(51).toStdString()), game.games, game.result,
        game.rating, storage::GameKind::Tourney, storage::GameAid::None};
    // The line is stamped with the current time, and only a failed write is reported.
    if (storage::AppendHistory(files_.historyFolder, std::span(&line, 1), storage::StampOf(std::time(nullptr))).write
        == storage::HistoryWrite::Failed)
        prompts_.Error(Text(W::CantSaveHistory));
}

void TForm1::ShowChat(int seat, const QString& text)
{
    (options_.sounds ? *options_.sounds : silent_).Play(Sound::Notice, [] {});
    table_->chat().Add(seat, text);
}

void TForm1::Interrupted()
{
    // Chat input and the LAN side close at once, whether or not a game is left to end.
    table_->chat().SetInputEnabled(false);
    lan_.Close();
    // After the last result the players only leave; with no game there is nothing to end.
    if (!session_ || !session_->flow().gameRunning() || session_->table().rec.state == State::GameOver) return;
    (options_.sounds ? *options_.sounds : silent_).Play(Sound::Refusal, [] {});
    {
        const TableHold hold = HoldTable();
        // The box is shown with the table held, and BreakOff runs only after the box closes.
        prompts_.Error(Text(W::OneOfPlayers) + QLatin1Char(' ') + Text(W::HasInterruptedGame) + QStringLiteral("\n\r")
            + Text(W::PressOkForMenu));
    }
    // Not an early exit: the player did not choose to leave, so the list and the history stay whole.
    if (session_) session_->BreakOff();
}

void TForm1::SitDown(const TableSetup& setup, const std::array<QString, 3>& names, std::unique_ptr<TableLink> link)
{
    // The screen switches to the table and the popup's game items are enabled before the session
    // exists.
    screen_ = Screen::Table;
    menu_->hide();
    table_->SetNames(names);
    table_->show();
    genCount_->setEnabled(true);
    quit_->setEnabled(true);
    changeName_->setEnabled(true);
    update();
    // The mode and the seat are kept for the game's end, after the session is gone.
    player_.mode = setup.mode;
    seat_ = setup.seat;
    session_.reset(new GameSession(std::move(link), rng_.Next(), this));
    // Expert computer players are used only offline, and their use marks the game with the Expert
    // aid.
    const bool experts = setup.mode == TableMode::Offline && settings_.aids.players == storage::ComputerPlayers::Expert;
    if (experts) session_->UseExpertPlayers();
    player_.aid = experts ? storage::GameAid::Expert : storage::GameAid::None;
    table_->aids().SetAids(settings_.aids, setup.mode);
    // The presser is parented to the session, so it goes with it; fewerClicks is read again before
    // each press.
    new PacingPresser(*session_, [this] { return settings_.aids.fewerClicks; }, kPacingLookMs);
    TablePresenter& presenter = session_->presenter();
    // The view is bound before its options are set and before Start.
    presenter.SetView(table_);
    table_->SetOwnCursor(settings_.ownCursor);
    ApplyTouch();
    presenter.SetAnimation(settings_.flyingCards);
    table_->SetSpeed(settings_.speed);
    table_->chat().NewGame();
    table_->chat().SetLocalSeat(setup.seat);
    // Chat shows only in networked modes.
    table_->chat().setVisible(IsNetworked(setup.mode));
    table_->SetRevealed(false);
    connect(session_.get(), &GameSession::Ended, this, &TForm1::GameLeftTable);
    Q_EMIT SessionStarted(session_.get());
    // Recordings are made of the small window only.
    if (settings_.saveGif && look_.scale().mode == 1) {
        // GIF recordings go to GIFGame in the program folder; capture area 2 records the whole
        // screen.
        recording_.Start({files_.folder / "GIFGame",
            settings_.captureArea == 2 ? GameRecording::Capture::WholeScreen : GameRecording::Capture::MainWindow,
            settings_.frameDelay,
            {look_.Named(QStringLiteral("AdvBar3")),
                look_.Font(look_.fonts().decor, FontHeight(20, look_.fonts().serifPercent), false),
                Text(W::CreatingGif)}});
        // A step shown between two ticks is not lost.
        connect(&presenter, &TablePresenter::Idle, &recording_, &GameRecording::TakeFrame);
    }
    // The game number continues the player's count as games + 1, and the total is carried over.
    session_->Start(setup, player_.entry.games + 1, player_.entry.total);
}

void TForm1::GameLeftTable(const GameEnd& end)
{
    // The end of every LAN and online game, whichever way it ended.
    lan_.Close();
    // The online path below is picked from the mode stored at SitDown, since the session goes
    // before it is taken.
    const bool online = player_.mode == TableMode::Online;
    online_.Close();
    clocks_->hide();
    // Any tournament pictures are cleared from all three bars.
    for (int p = 1; p <= 3; ++p) table_->bar(p).SetPicture({});
    table_->chat().hide();
    recording_.Finish();
    session_->presenter().SetView(nullptr);
    // Deleted from the event loop: the game ends inside its own session's step.
    session_.reset();
    if (online) {
        OnlineGameLeft(end);
        return;
    }
    // The wait notice stays up while the result is written to the list and the history.
    ShowWaitNotice(true);
    const std::optional<CycleEnd> cycle
        = afterGame_.Record(end, player_, files_.historyFolder, CurrentList(), checks_.noWrite, std::time(nullptr));
    ShowWaitNotice(false);
    BuildMenuScreen();
    // The end-of-cycle window opens over the rebuilt menu; if its design pack is missing, the
    // dialog design goes back to 1.
    if (cycle && prompts_.EndGame(*cycle)) storage::SetDialogDesign(settings_, 1);
    if (options_.results) options_.results->GameEnded({end, player_.mode, ratedGame_, cycle, seat_}, settings_);
    // The next game starts unrated until its start is accepted.
    ratedGame_ = false;
    if (settings_.music) PlayMusic(true);
}

void TForm1::OnlineGameLeft(const GameEnd& end)
{
    // The tournament keeps an online game's result: its record's change is the game's result here, and no
    // local list, rating or cycle takes it.
    GameEnd counted = end;
    // Only a completed game with a tournament service asks for the result, and that result
    // replaces the local one that the results service gets.
    if (end.how == GameEnd::How::Completed && options_.tournament) {
        ShowWaitNotice(true);
        const OnlineGameResult game = options_.tournament->GameResult(end.localResult);
        ShowWaitNotice(false);
        RecordOnlineGame(game);
        counted.localResult = game.result;
    }
    BuildMenuScreen();
    // The uploads and the result's sound before the tournament window opens again.
    if (options_.results) options_.results->GameEnded({counted, TableMode::Online, false, std::nullopt, seat_}, settings_);
    if (options_.tournament) options_.tournament->GameEnded(settings_);
}

void TForm1::ShowWaitNotice(bool on)
{
    if (!on) {
        waitNotice_->hide();
        return;
    }
    // "Please, wait..." on its bar in the middle of the window while the result is stored.
    QPixmap picture(350, 80);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawImage(QRect(0, 0, 350, 80), look_.Named(QStringLiteral("AdvBar3")));
    p.setFont(look_.Font(look_.fonts().decor, FontHeight(32, look_.fonts().serifPercent), false));
    p.setPen(QColor(255, 0, 0));
    TextCentered(p, Text(W::PleaseWaitDownload), 0, 350, 22);
    p.end();
    waitNotice_->setPixmap(picture);
    // The bar is centred; for example, an 800x600 window puts the 350x80 bar at 225, 260.
    waitNotice_->setGeometry(RoundEven(width() / 2.0 - 175), RoundEven(height() / 2.0 - 40), 350, 80);
    waitNotice_->show();
    waitNotice_->raise();
    // repaint rather than update, so the notice is on screen before the storing that follows runs
    // without returning to the event loop.
    waitNotice_->repaint();
}

void TForm1::Help(words::HelpContext context)
{
    // The pages are compiled in, English among them, so there is no file to miss and no excuse to make.
    (options_.sounds ? *options_.sounds : silent_).Play(Sound::WindowOpens, [] {});
    prompts_.Help(context);
}

void TForm1::GeneralScore()
{
    if (!session_) return;
    const TableHold hold = HoldTable();
    const GameRecord& rec = session_->table().rec;
    // GameResult is taken for position 3, the local player.
    const int result = GameResult(rec.scores, 3);
    prompts_.GeneralCount(
        MemberName(), storage::LocalCount(rec.gameNumber, result, rec.totalBefore, player_.ratingBefore));
}

bool TForm1::QuitToMenu()
{
    // Without a running game there is nothing to leave, and false says nothing happened.
    if (!session_ || !session_->flow().gameRunning()) return false;
    {
        const TableHold hold = HoldTable();
        // The question is asked with the table held, and the hold ends before Leave.
        if (!prompts_.AskYesNo(Text(W::LeaveToMenuQuestion) + QLatin1Char('\n') + Text(W::AllDataLost)))
            return false;
    }
    session_->Leave();
    return true;
}

void TForm1::ChangeName()
{
    const TableHold hold = HoldTable();
    // Slot 6 with the current name as renameFrom opens the welcome window for renaming.
    const PlayerEntry entry
        = prompts_.Welcome(6, std::nullopt, QString::fromStdString(settings_.lastLanName), MemberName());
    if (!entry.lastName.isEmpty()) settings_.lastLanName = entry.lastName.toStdString();
    if (!entry.start) return;
    // Only a list member is renamed in the list file; a new or online player changes only the name
    // at the table.
    if (player_.slot >= 1 && player_.slot <= 5) {
        const storage::RenameOutcome renamed = storage::RenameMember(
            CurrentList(), player_.slot, entry.name20, entry.storedPassword, checks_.noWrite);
        // After a failed or damaged write, the old name stays everywhere.
        if (renamed.write == storage::ListWrite::Failed || renamed.write == storage::ListWrite::Damaged) {
            prompts_.Error(Text(W::DiskWriteError));
            return;
        }
        // The rename may move the member to another slot, and the player follows it.
        if (renamed.slot) player_.slot = renamed.slot;
    }
    player_.entry.name20 = entry.name20;
    player_.entry.password5 = entry.password5;
    player_.entry.storedPassword = entry.storedPassword;
    table_->SetName(3, MemberName());
    table_->bar(3).SetBar(MemberName(), BarColour::Yellow);
    prompts_.Information(Text(W::NameChanged) + MemberName());
}

void TForm1::MissingPack(const QString& fileName)
{
    // Each of the loader's notices shows the missing name in an attention window.
    prompts_.Attention(Text(W::CantFindFile) + QLatin1Char(' ') + fileName, QString(), QString());
}

void TForm1::MissingImage(const QString& name)
{
    prompts_.Attention(Text(W::CantFindFile) + QLatin1Char(' ') + name, QString(), QString());
}

void TForm1::paintEvent(QPaintEvent*)
{
    if (screen_ == Screen::Title) return; // the title screen paints itself
    QPainter p(this);
    // A recorded game is played on plain felt, which the GIF packs well.
    const QImage gifFelt = screen_ == Screen::Table && recording_.recording()
        ? look_.Named(QStringLiteral("GIFBackGr"))
        : QImage();
    // Without a background picture, the window colour fills the window.
    if (!gifFelt.isNull())
        p.drawImage(0, 0, gifFelt);
    else if (tables_.background.isNull())
        p.fillRect(rect(), tables_.windowColour);
    else
        p.drawImage(0, 0, tables_.background);
    if (screen_ == Screen::Menu && !tables_.background.isNull()) {
        // On the menu, the two side pictures are drawn over the background where the menu layout
        // places them for the scale.
        const MenuGeometry m = LayoutMenu(look_.scale());
        for (int i = 0; i < 2; ++i)
            p.drawImage(m.sidePictures[i].left, m.sidePictures[i].top, tables_.menuPictures[i]);
    }
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // Any key ends the title screen.
    if (screen_ == Screen::Title) {
        EndTitleScreen();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        Help(screen_ == Screen::Table ? words::HelpContext::Table : words::HelpContext::MainMenu);
        return;
    }
    // H and L work only on the table.
    if (screen_ == Screen::Table && e->key() == Qt::Key_H) {
        ShowHint();
        return;
    }
    if (screen_ == Screen::Table && e->key() == Qt::Key_L) {
        table_->aids().ToggleLastTrick();
        return;
    }
    QWidget::keyPressEvent(e);
}

std::optional<expert::ExpertChoice> TForm1::TakeHint()
{
    const std::optional<expert::ExpertChoice> choice = session_ ? session_->Hint() : std::nullopt;
    // A game with a hint taken stays out of the top ten.
    if (choice) player_.aid = WithAid(player_.aid, storage::GameAid::Hints);
    return choice;
}

Prompts::TrumpHint TForm1::TrumpHint()
{
    // An empty function tells the trump window that there is no hint to offer.
    if (!table_->aids().Offers(&storage::AidSettings::hints)) return {};
    // Taking the hint through TakeHint marks the game as aided.
    return [this]() -> std::optional<Byte> {
        const std::optional<expert::ExpertChoice> choice = TakeHint();
        if (!choice) return std::nullopt;
        return choice->suit;
    };
}

void TForm1::ShowHint()
{
    if (!table_->aids().Offers(&storage::AidSettings::hints)) return;
    const std::optional<expert::ExpertChoice> choice = TakeHint();
    if (choice) table_->aids().ShowHint(*choice);
}

void TForm1::contextMenuEvent(QContextMenuEvent* e)
{
    // On the table and on the menu; the items that need a game are disabled on the menu.
    if (screen_ != Screen::Title) popup_->popup(e->globalPos());
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // A running game is asked about first, and No leaves the window open.
    if (screen_ == Screen::Table && session_ && session_->flow().gameRunning()) {
        {
            const TableHold hold = HoldTable();
            if (!prompts_.AskYesNo(Text(W::LeaveGameQuestion) + QLatin1Char(' ') + Text(W::AllDataLost))) {
                e->ignore();
                return;
            }
        }
        // The view is unbound before the session is destroyed, and then both network sides close.
        session_->presenter().SetView(nullptr);
        session_.reset();
        lan_.Close();
        online_.Close();
        // An online player is no member of the local list: the tournament charges the leaver.
        if (player_.mode != TableMode::Online) {
            // Offline and LAN games are recorded as a LeftEarly end.
            GameEnd left;
            left.how = GameEnd::How::LeftEarly;
            afterGame_.Record(left, player_, files_.historyFolder, CurrentList(), checks_.noWrite, std::time(nullptr));
        }
    }
    recording_.Finish();
    // Blocked settings count as saved for the aids, and one error box covers either failure.
    const bool aidsSaved = checks_.SettingsBlocked() || storage::SaveAidSettings(files_.aids, settings_.aids);
    if (storage::SaveSettings(settings_, files_, checks_.SettingsBlocked()) == storage::SaveOutcome::Failed || !aidsSaved)
        prompts_.Error(Text(W::CantSaveOptions));
    radio_->Exit();
    e->accept();
}

void TForm1::OptionChanged(OptionChange change)
{
    const bool onMenu = screen_ == Screen::Menu;
    switch (change) {
    case OptionChange::Language:
        ApplyLanguage();
        if (onMenu) BuildMenuScreen();
        break;
    case OptionChange::WindowSize:
        ApplyWindowMode(settings_.windowSize);
        if (onMenu) BuildMenuScreen();
        break;
    case OptionChange::Music:
        // Music plays only when the table is not shown.
        PlayMusic(settings_.music && screen_ != Screen::Table);
        break;
    case OptionChange::Animation:
        if (onMenu) menu_->SetAnimation(settings_.animation);
        break;
    case OptionChange::Cursor:
        table_->SetOwnCursor(settings_.ownCursor);
        break;
    case OptionChange::Buttons:
        // The buttons change on both screens: the menu's design, and every button's touch effect.
        menu_->ApplyDesign(settings_.menuDesign, settings_.newButtons);
        ApplyTouch();
        break;
    case OptionChange::NetworkGame:
        if (onMenu) BuildMenuScreen();
        break;
    case OptionChange::Fonts:
        look_.SetFonts(FontStylesOf(settings_));
        menu_->Relayout();
        table_->Relayout();
        if (onMenu) RefreshMembers();
        update();
        break;
    case OptionChange::Menu:
        // Only the designs are copied, and the menu's rebuild loads its background.
        imageSettings_.menuDesign = settings_.menuDesign;
        imageSettings_.tableDesign = settings_.tableDesign;
        if (onMenu) BuildMenuScreen();
        break;
    case OptionChange::Radio:
        radio_->CheckRadio(settings_.radioFromServer);
        break;
    }
}

bool TForm1::ReloadChosen(ImageChoice choice)
{
    // The image settings are taken afresh from the settings before the load.
    imageSettings_ = ImageSettingsOf(settings_);
    bool loaded = true;
    switch (choice) {
    case ImageChoice::FaceDeck:
        loaded = loader_->LoadFaceDeck();
        break;
    case ImageChoice::Backs:
        loaded = loader_->LoadBacks();
        break;
    case ImageChoice::Background:
        // The table's background (false) is loaded, and on the menu its side pictures too.
        loaded = loader_->LoadBackground(false);
        if (screen_ == Screen::Menu) loader_->LoadMenuPictures();
        break;
    }
    // A missing pack reset the choice; the settings keep what is really shown.
    settings_.faceDeck = imageSettings_.faceDeck;
    settings_.backSet = imageSettings_.backSet;
    settings_.backgroundPicture = imageSettings_.picture;
    settings_.backgroundVariant = imageSettings_.variant;
    look_.Reloaded();
    if (screen_ == Screen::Menu) menu_->update();
    update();
    return loaded;
}

std::array<QImage, 4> TForm1::SampleFaces() const
{
    // A court card of each suit and an ace: what tells one deck from another.
    return {tables_.Face(1, 3), tables_.Face(2, 4), tables_.Face(3, 5), tables_.Face(4, 6)};
}

PackLocator TForm1::Packs() const
{
    // A new locator over the configured folders is made on each call.
    return LocatorFor(options_.packFolders);
}

} // namespace corvane
