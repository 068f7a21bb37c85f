// The radio and the music player of the menu screen: the radio icon (DrawRadioIcon, ImRadioMouseDown,
// MRadio), the three music buttons (DrawMusicButton, their presses, TimerMP), and the start-up and exit
// work of both (CheckRadio, LoadMusicList, SaveRadioSettings). The rules are RadioChoice's and
// TMyMediaPL's; this class finds the files, fetches the pages and shows the state.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QTimer>

#include "presentation/Prompts.h"
#include "presentation/packs/PackLocator.h"
#include "presentation/radio/rules/MenuRadioPlaces.h"
#include "presentation/radio/rules/RadioChoice.h"
#include "presentation/radio/rules/TMyMediaPL.h"
#include "presentation/table/TableLook.h"
#include "words/Words.h"

class QWidget;

namespace corvane {

class MenuBalloon;
class MusicButton;
class RadioIcon;

class MenuRadio final : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerMPMs = 500;

    struct Setup {
        PackLocator packs = PackLocator::Standard(); // the radio pack and "QelRadio.rad"
        std::filesystem::path radioFolder; // "QelRadio.ini" and the server's "QelRadio.ser"
        std::string site; // the publisher's web site, "http://host"; empty: none
        radio::StreamControl* radioStream = nullptr;
        radio::StreamControl* musicStream = nullptr;
        radio::TMyMediaPL::Pick pick; // a track 1..n
    };

    // The icon and the buttons are made on `menu`, hidden until drawn.
    MenuRadio(const Setup& setup, const TableLook& look, const words::WordLookup& words, Prompts& prompts,
        MenuBalloon& balloon, QWidget* menu);
    ~MenuRadio() override;

    // Whether the radio can be used and the state it starts from; the first check that finds it reads
    // "QelRadio.ini". With the list from the server, the list is fetched into "QelRadio.ser" first.
    void CheckRadio(bool fromServer);
    // The music list from the publisher's site; the buttons appear only for a list long enough.
    void LoadMusicList();
    // The title screen is over: the station starts when the radio was left on.
    void TitleOver();
    // Stops both streams and writes "QelRadio.ini" (only when the radio was found this run: a file read
    // by nobody is not overwritten with the default station).
    void Exit();

    // The menu was built or redrawn: the icon and the music buttons for the window's scale.
    void Draw();
    void DrawRadioIcon();
    void DrawMusicButton(radio::MusicButtonKind button, bool pressed);

    // The icon pressed, and the pop-up menu's "Radio".
    void ImRadioMouseDown(Qt::MouseButton button);
    void MRadio();

    // The music buttons' handlers.
    void MouseDownMP(radio::MusicButtonKind button);
    void MouseUpMP(radio::MusicButtonKind button, QPoint at);
    void MouseEnterMP1();
    void MouseLeaveMP1();
    void TimerMP();

    const radio::TRadio& radio() const { return radio_; }
    bool On() const { return radio_.CanUse && radio_.Enabled; }
    // The music list; none before LoadMusicList.
    const radio::TMyMediaPL* music() const { return music_.get(); }
    RadioIcon& icon() { return *icon_; }
    MusicButton& musicButton(radio::MusicButtonKind button) { return *buttons_[Index(button)]; }
    const QTimer& timerMP() const { return timerMP_; }
    // Where the station list of the current source is read; empty when there is none.
    std::filesystem::path StationListPath() const;

private:
    static std::size_t Index(radio::MusicButtonKind button) { return static_cast<std::size_t>(button) - 1; }
    QString Text(words::W entry) const;
    QString StationName() const;
    std::vector<radio::StationLine> ReadStationList() const;
    // The radio window switched the radio: its switch picture goes over the icon's lamp.
    void Switched(bool on);
    void NotAvailable();
    void DrawAllMusicButtons();

    Setup setup_;
    const TableLook& look_;
    const words::WordLookup& words_;
    Prompts& prompts_;
    MenuBalloon& balloon_;
    radio::TRadio radio_;
    radio::StreamControl& radioStream_;
    radio::RadioChoice choice_;
    std::unique_ptr<radio::TMyMediaPL> music_;
    bool fromServer_ = false;
    bool loaded_ = false; // the radio was found, and its settings read, this run
    bool titleOver_ = false;
    QString packPath_;
    RadioIcon* icon_ = nullptr;
    std::array<MusicButton*, 3> buttons_ {};
    QTimer timerMP_;
};

} // namespace corvane
