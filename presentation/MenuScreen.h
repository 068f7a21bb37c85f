// The main menu screen: the caption and strap, the title picture, the five player slots, "New Player"
// and the other menu buttons, the animated side pictures, the candelabra with their flames, the
// calendar pages and the link icons, placed for the window mode.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include "presentation/button/TQelCardsButton.h"
#include "presentation/calendar/CalendarPages.h"
#include "presentation/menu/MenuLink.h"
#include "presentation/online/ChatDesk.h"
#include "presentation/packs/PackLocator.h"
#include "presentation/table/TableLook.h"
#include "storage/Settings.h"
#include "words/Words.h"

namespace corvane {

class Candelabrum;
class MenuBadge;
class MenuBalloon;
class MenuClock;
class MenuPicture;
class SidePicture;
class StatisticsPanel;
class WorldStatisticsSource;

class MenuScreen final : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    static constexpr int kTickMs = 20; // Timer1
    static constexpr int kCalendarMs = 10000; // TimerCal

    // statistics: what the statistics panel reads, once a minute.
    MenuScreen(const TableLook& look, const words::WordLookup& words, WorldStatisticsSource& statistics,
        QWidget* parent);
    ~MenuScreen() override;

    // Where the calendar pack is looked for, and the time the clock, the calendar and the flames see.
    void SetPacks(const PackLocator& packs) { packs_ = packs; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    // BuildMenuScreen's own part: caption and strap, side pictures, calendar pages, candelabra, link
    // icons and panels for these settings; starts Timer1 (and TimerCal when there are pages).
    void Build(const storage::Settings& settings, AccountLamp account = AccountLamp::Red);
    // MenuScreenTick: the next flame phase, the clock and the panel's once-a-minute switch; only the
    // six flame patches and what changed on the clock and the panel are repainted.
    void Tick();
    // The GIF-animation option changed while the menu is shown.
    void SetAnimation(bool on);
    // The caption click: the next colour variant for caption and strap.
    void NextCaptionColour();
    int captionTint() const { return captionTint_; }
    int flamePhase() const { return flamePhase_; }
    // The calendar timer's tick: the right page turns; just after midnight the pages are asked again.
    void TimerCalTimer();

    Candelabrum& candelabrum(int k) { return *candles_[k]; }
    SidePicture& sidePicture(int k) { return *sides_[k]; }
    MenuPicture& caption() { return *caption_; }
    MenuPicture& strap() { return *strap_; }
    MenuPicture& calendarPage(int k) { return *(k == 0 ? calLeft_ : calRight_); }
    MenuPicture& link(MenuLink which);
    MenuBalloon& balloon() { return *balloon_; }
    // The news (0) and chat (1) badges; shown only with a club, as its badges stand.
    MenuBadge& badge(int k) { return *badges_[k]; }
    void ShowBadges(std::optional<ChatBadges> badges);
    const QTimer& timer1() const { return timer1_; }
    const QTimer& timerCal() const { return timerCal_; }
    TQelCardsButton& panel(int k) { return *panels_[k - 1]; } // Panel1..Panel3
    // Where the clock (ImClock1) and the statistics panel (ImClock2) go; empty when not shown.
    const std::array<QRect, 2>& clockPlaces() const { return clockPlaces_; }
    MenuClock& clock() { return *clock1_; }
    StatisticsPanel& statisticsPanel() { return *clock2_; }

    // Places the buttons and pictures for the scale and sets their fonts and texts.
    void Relayout();
    void Retranslate(int clubView);
    // The captions of slots 1..5 (empty for an empty slot).
    void SetMembers(const std::array<QString, 5>& captions);

    // The buttons' schemes and captions for the menu design (0 or 1) and the new-buttons option; the
    // menu's own buttons stay in the classic style.
    void ApplyDesign(int menuDesign, bool newButtons);
    // The touch effect the player buttons play before they click; none: they click at once.
    void SetTouch(std::shared_ptr<const TouchEffect> touch);

    TQelCardsButton& playerButton(int slot) { return *players_[slot - 1]; }
    TQelCardsButton& newPlayerButton() { return *newPlayer_; }
    TQelCardsButton& exitButton() { return *exit_; }
    TQelCardsButton& sideButton(int k) { return *SideButtons()[k]; } // Button6, 9, 10, BHistory, BMode, 11
    TQelCardsButton& heading() { return *heading_; }

Q_SIGNALS:
    void PlayerChosen(int slot); // 1..5, or 6 for a new player
    void TopTenChosen();
    void OptionsChosen();
    void HistoryChosen();
    void ModeChosen();
    void ExitChosen();
    void CaptionTintChanged(int variant);
    void LinkChosen(MenuLink which);
    void NewsBadgeClicked();
    void ChatBadgeClicked();
    // TimerCal ticked: the club's periodic looks at the chat room and the news go with it.
    void CalendarTicked();

protected:
    void hideEvent(QHideEvent*) override;

private:
    TQelCardsButton* MakeButton(const char* name);
    void DrawCaption();
    void BuildCalendar();
    void ShowCalendar();
    void PlaceCandelabra();
    void PlaceClocks();
    void ShowClocks();
    // The window's background under a rectangle of the menu.
    QImage BackgroundPiece(const QRect& r) const;
    void PlaceLinks();
    void PlaceBadges();
    void ApplyMedals(bool newButtons);
    QDateTime Now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }
    std::array<TQelCardsButton*, 6> SideButtons() const
    {
        return {newPlayer_, topTen_, options_, history_, mode_, exit_};
    }

    const TableLook& look_;
    const words::WordLookup& words_;
    std::array<TQelCardsButton*, 5> players_ {};
    TQelCardsButton* newPlayer_ = nullptr;
    TQelCardsButton* topTen_ = nullptr;
    TQelCardsButton* options_ = nullptr;
    TQelCardsButton* history_ = nullptr;
    TQelCardsButton* mode_ = nullptr;
    TQelCardsButton* exit_ = nullptr;
    TQelCardsButton* heading_ = nullptr; // Panel4, a button that is only shown
    std::array<TQelCardsButton*, 3> panels_ {}; // Panel1..Panel3, hidden on the menu
    MenuPicture* title_ = nullptr; // ImTitle
    MenuPicture* caption_ = nullptr; // ImCaption
    MenuPicture* strap_ = nullptr; // ImElite
    std::array<SidePicture*, 2> sides_ {};
    std::array<Candelabrum*, 2> candles_ {};
    MenuPicture* calLeft_ = nullptr; // ImCalL
    MenuPicture* calRight_ = nullptr; // ImCalR
    std::array<MenuPicture*, 8> links_ {}; // by MenuLink
    MenuBalloon* balloon_ = nullptr;
    std::array<MenuBadge*, 2> badges_ {}; // ImNews, ImChat
    std::optional<ChatBadges> badgeStates_;
    MenuClock* clock1_ = nullptr; // ImClock1
    StatisticsPanel* clock2_ = nullptr; // ImClock2
    QTimer timer1_;
    QTimer timerCal_;
    PackLocator packs_ = PackLocator::Standard();
    Clock clock_;
    CalendarPages calendar_;
    QFont sideFont_; // the side buttons' caption font before a long caption is fitted
    std::array<QRect, 2> clockPlaces_ {};
    int captionTint_ = 1;
    bool networkGame_ = false;
    int language_ = 0;
    int flamePhase_ = 0;
};

} // namespace corvane
