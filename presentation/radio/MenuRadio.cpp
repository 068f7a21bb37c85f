/*
 * Drives the menu screen's radio icon and three music buttons from the radio state and the music
 * list. `CheckRadio` finds the radio pack and station list, optionally fetching the list from the
 * site, and hands the result to `radio::CheckRadio`. `LoadMusicList` builds the player and starts
 * the poll timer only when the list is usable. The draw methods place and show widgets from the
 * current scale, and hide them when the scale or state does not allow them. Presses go to
 * `RadioChoice` and `TMyMediaPL`, and `Exit` stops both streams and saves settings only when they
 * were loaded this run.
 */
#include "MenuRadio.h"

#include "presentation/Layout.h"
#include "presentation/menu/MenuBalloon.h"
#include "presentation/packs/PackFile.h"
#include "presentation/radio/MusicButton.h"
#include "presentation/radio/PageFetch.h"
#include "presentation/radio/RadioIcon.h"
#include "presentation/radio/SilentStream.h"
#include "presentation/radio/rules/CheckRadio.h"
#include "presentation/radio/rules/MusicList.h"
#include "presentation/radio/rules/RadioSettingsFile.h"
#include "presentation/radio/rules/StationList.h"
#include "storage/FileBytes.h"
#include "words/Texts.h"

namespace corvane {

using radio::MusicButtonKind;
using words::W;

namespace {

// No station list is anywhere near this long.
constexpr std::size_t kLargestStationList = 4 << 20;

// One shared silent stream, alive for the whole program, stands in for any stream the setup leaves
// null.
radio::SilentStream& Silent()
{
    static radio::SilentStream silent;
    return silent;
}

QString Latin(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Copies a computed box onto a widget's geometry in the parent's coordinates.
void Place(QWidget* w, const radio::IconBox& box)
{
    w->setGeometry(box.left, box.top, box.width, box.height);
}

} // namespace

// `radio_` and `radioStream_` are declared before `choice_`, so both are initialised by the time
// `choice_` is constructed with them.
MenuRadio::MenuRadio(const Setup& setup, const TableLook& look, const words::WordLookup& words, Prompts& prompts,
    MenuBalloon& balloon, QWidget* menu)
    : QObject(menu)
    , setup_(setup)
    , look_(look)
    , words_(words)
    , prompts_(prompts)
    , balloon_(balloon)
    , radioStream_(setup.radioStream ? *setup.radioStream : Silent())
    , choice_(radio_, radioStream_)
{
    if (!setup_.musicStream) setup_.musicStream = &Silent();
    // Without a picker every pick returns track 1.
    if (!setup_.pick) setup_.pick = [](int) { return 1; };
    icon_ = new RadioIcon(menu);
    icon_->hide();
    connect(icon_, &RadioIcon::Pressed, this, &MenuRadio::ImRadioMouseDown);
    // `Index` subtracts one from the kind, so the three kinds map to slots 0..2 of `names` and
    // `buttons_`.
    const char* names[] = {"ImageMP1", "ImageMP2", "ImageMP3"};
    for (const MusicButtonKind b : {MusicButtonKind::PlayPause, MusicButtonKind::Next, MusicButtonKind::Volume}) {
        auto* button = new MusicButton(names[Index(b)], menu);
        buttons_[Index(b)] = button;
        connect(button, &MusicButton::Pressed, this, [this, b] { MouseDownMP(b); });
        connect(button, &MusicButton::Released, this, [this, b](QPoint at) { MouseUpMP(b, at); });
    }
    // Only the play/pause button shows the track balloon on hover.
    connect(buttons_[0], &MusicButton::Entered, this, &MenuRadio::MouseEnterMP1);
    connect(buttons_[0], &MusicButton::Left, this, &MenuRadio::MouseLeaveMP1);
    timerMP_.setInterval(kTimerMPMs);
    connect(&timerMP_, &QTimer::timeout, this, &MenuRadio::TimerMP);
}

MenuRadio::~MenuRadio() = default;

QString MenuRadio::Text(W entry) const
{
    return ToQString(words_(entry));
}

QString MenuRadio::StationName() const
{
    return Utf8(radio_.Name);
}

void MenuRadio::CheckRadio(bool fromServer)
{
    fromServer_ = fromServer;
    radio::RadioSources sources;
    sources.fromServer = fromServer;
    // The pack path is kept for `Switched` and the radio window; an empty result makes the pack
    // open below fail.
    packPath_ = setup_.packs.Find(Latin(radio::kRadioPackName));
    sources.packFound = PackFile(packPath_).IsOpen();
    if (fromServer) {
        const std::optional<std::string> list
            = radio::FetchPage(setup_.site, PackLocator::DownloadPath(Latin(radio::kDiskListName)).toStdString());
        // Counts as downloaded only when both the fetch and the file replacement succeed; a failed
        // fetch leaves any earlier server list on disk.
        sources.downloaded = list && storage::ReplaceFile(setup_.radioFolder / radio::kServerListName, *list);
    } else {
        sources.diskListFound = !setup_.packs.Find(Latin(radio::kDiskListName)).isEmpty();
    }
    // The on state is taken before `radio_` is replaced, so a check that turns the radio off also
    // stops a stream that was playing.
    const bool wasPlaying = On();
    radio_ = radio::CheckRadio(sources, radio_, setup_.radioFolder / radio::kRadioSettingsName);
    // `loaded_` only ever becomes true, so one successful check this run is enough for `Exit` to
    // save settings.
    if (radio_.CanUse) loaded_ = true;
    if (wasPlaying && !On()) radioStream_.Stop();
}

std::filesystem::path MenuRadio::StationListPath() const
{
    // With the server as the source, the list is the downloaded copy whether or not it exists;
    // otherwise the locator is asked again.
    if (fromServer_) return setup_.radioFolder / radio::kServerListName;
    const QString found = setup_.packs.Find(Latin(radio::kDiskListName));
    return found.isEmpty() ? std::filesystem::path() : std::filesystem::path(found.toStdString());
}

std::vector<radio::StationLine> MenuRadio::ReadStationList() const
{
    const std::filesystem::path path = StationListPath();
    if (path.empty()) return {};
    // Files over the size cap, unreadable files and missing files all give an empty station list.
    const storage::FileRead read = storage::ReadFileBytes(path, kLargestStationList);
    if (read.status != storage::ReadStatus::Read) return {};
    return radio::ParseStationList(read.bytes);
}

void MenuRadio::LoadMusicList()
{
    // A failed fetch still builds a player, with no tracks, so `music_` is set after any call.
    const std::optional<std::string> page = radio::FetchPage(setup_.site, radio::kPlaylistPath);
    music_ = std::make_unique<radio::TMyMediaPL>(
        page ? radio::ParsePlaylist(*page, setup_.site) : std::vector<radio::MusicTrack> {}, *setup_.musicStream,
        setup_.pick);
    // The timer runs only while the player reports a usable list, and a later load that fails
    // stops it.
    if (music_->Create())
        timerMP_.start();
    else
        timerMP_.stop();
}

void MenuRadio::TitleOver()
{
    titleOver_ = true;
    // Starts the station only when the radio is on; `titleOver_` also lets the music buttons
    // appear.
    if (On()) choice_.StartIfOn();
}

void MenuRadio::Exit()
{
    timerMP_.stop();
    // The music stream is stopped only when the player says it is playing.
    if (music_ && music_->Play()) setup_.musicStream->Stop();
    if (On()) radioStream_.Stop();
    // Skipped when no check found the radio this run, so an unread settings file keeps its
    // contents.
    if (loaded_) radio::SaveRadioSettings(setup_.radioFolder / radio::kRadioSettingsName, radio_);
}

void MenuRadio::Draw()
{
    DrawRadioIcon();
    DrawAllMusicButtons();
}

void MenuRadio::DrawRadioIcon()
{
    const ScaleState& sc = look_.scale();
    // At scales without the icon it is hidden and nothing else is computed.
    if (!radio::ShowsRadioIcon(sc.s)) {
        icon_->hide();
        return;
    }
    const MenuGeometry m = LayoutMenu(sc);
    // The box is placed from the client height and the menu layout: below the fifth player, right
    // of the new-player control and left of the second side picture.
    const radio::IconBox box = radio::RadioIconPlace(
        {sc.clientHeight, m.players[4].bottom(), m.newPlayer.right(), m.sidePictures[1].left});
    Place(icon_, box);
    icon_->SetPictures(look_.Named(QStringLiteral("GPolkaNw")), look_.Named(QStringLiteral("GRadioA")),
        look_.Named(Latin(radio::LampPicture(radio::LampOf(radio_)))));
    const QString title = Text(W::QelInternetRadio);
    icon_->SetHint(title + QStringLiteral(": ") + StationName(), &balloon_, title + QLatin1Char(':'), StationName());
    icon_->show();
    icon_->raise();
}

void MenuRadio::Switched(bool on)
{
    // The pack is opened anew each time; if it is closed or lacks the switch picture, the lamp
    // picture for the current state is shown instead.
    const PackFile pack(packPath_);
    const QImage picture = pack.Read(ImageKind::Png, Latin(radio::SwitchPicture(on)));
    const QString title = Text(W::QelInternetRadio);
    icon_->SetPictures(look_.Named(QStringLiteral("GPolkaNw")), look_.Named(QStringLiteral("GRadioA")),
        picture.isNull() ? look_.Named(Latin(radio::LampPicture(radio::LampOf(radio_)))) : picture);
    icon_->SetHint(title + QStringLiteral(": ") + StationName(), &balloon_, title + QLatin1Char(':'), StationName());
}

void MenuRadio::NotAvailable()
{
    prompts_.Attention(Text(W::CantFindPrefix) + Latin(radio::kDiskListName) + QStringLiteral(" + ")
            + Latin(radio::kRadioPackName),
        QString(), QString());
}

void MenuRadio::ImRadioMouseDown(Qt::MouseButton button)
{
    // While the radio cannot be used, any press only shows the message naming the two missing
    // files.
    if (!radio_.CanUse) {
        NotAvailable();
        return;
    }
    // A right press opens the radio window; any other button toggles the radio and redraws the
    // icon.
    if (button == Qt::RightButton) {
        MRadio();
        return;
    }
    choice_.Toggle();
    DrawRadioIcon();
}

void MenuRadio::MRadio()
{
    if (!radio_.CanUse) {
        NotAvailable();
        return;
    }
    prompts_.Radio(RadioWindowRequest {
        choice_, [this] { return ReadStationList(); }, packPath_, [this](bool on) { Switched(on); }});
    // The station may have changed in the window.
    const QString title = Text(W::QelInternetRadio);
    icon_->SetHint(title + QStringLiteral(": ") + StationName(), &balloon_, title + QLatin1Char(':'), StationName());
}

void MenuRadio::DrawAllMusicButtons()
{
    for (const MusicButtonKind b : {MusicButtonKind::PlayPause, MusicButtonKind::Next, MusicButtonKind::Volume})
        DrawMusicButton(b, false);
}

void MenuRadio::DrawMusicButton(MusicButtonKind button, bool pressed)
{
    const ScaleState& sc = look_.scale();
    // Before a list is loaded, or when the rules hide the buttons, all three are hidden whichever
    // button was asked for.
    if (!music_ || !radio::ShowsMusicButtons(music_->Create(), sc.s, titleOver_)) {
        for (MusicButton* b : buttons_)
            b->hide();
        return;
    }
    MusicButton& shown = musicButton(button);
    Place(&shown, radio::MusicButtonPlace(button, sc.clientHeight));
    const QImage picture = look_.Named(Latin(radio::MusicButtonPicture(button, music_->Play())));
    QString number;
    // Only the volume button carries a number, the player's current volume.
    if (button == MusicButtonKind::Volume) number = QString::number(music_->Volume());
    shown.Draw(picture, pressed, number, look_.Font(look_.fonts().serif, 14, false));
    if (button == MusicButtonKind::PlayPause) {
        // The play/pause hint names the current track's artist and title.
        const radio::MusicTrack& track = music_->Current();
        shown.SetHint(Utf8(track.artist) + QStringLiteral("  :  ") + Utf8(track.title));
    }
    shown.show();
    shown.raise();
}

void MenuRadio::MouseDownMP(MusicButtonKind button)
{
    DrawMusicButton(button, true);
}

void MenuRadio::MouseUpMP(MusicButtonKind button, QPoint at)
{
    if (!music_) return;
    switch (button) {
    case MusicButtonKind::PlayPause:
        music_->TogglePlay();
        break;
    case MusicButtonKind::Next:
        music_->Next();
        // Moving to the next track changes the play/pause button's hint and picture, so it is
        // redrawn as well.
        DrawMusicButton(MusicButtonKind::PlayPause, false);
        break;
    case MusicButtonKind::Volume:
        music_->ReleaseVolume(at.x());
        break;
    }
    // The released button is redrawn unpressed after its action, so it shows the new state.
    DrawMusicButton(button, false);
}

void MenuRadio::MouseEnterMP1()
{
    // No balloon before a usable list exists.
    if (!music_ || !music_->Create()) return;
    const radio::MusicTrack& track = music_->Current();
    balloon_.ShowBalloon(Utf8(track.artist), Utf8(track.title), buttons_[0]);
}

void MenuRadio::MouseLeaveMP1()
{
    balloon_.Close(buttons_[0]);
}

void MenuRadio::TimerMP()
{
    if (!music_) return;
    // Play state and track number are taken before the tick, so the buttons are redrawn only when
    // one of them changed.
    const int before = music_->N();
    const bool wasPlaying = music_->Play();
    music_->Tick();
    if (music_->N() != before || music_->Play() != wasPlaying) {
        DrawMusicButton(MusicButtonKind::PlayPause, false);
        DrawMusicButton(MusicButtonKind::Next, false);
    }
}

} // namespace corvane
