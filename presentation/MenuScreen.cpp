/*
 * Builds and runs the main menu widget: player slots, side buttons, panels, title pictures,
 * candelabra, calendar pages, clocks, news and chat badges, and link icons, with each clickable
 * item turned into a signal. Relayout places everything from LayoutMenu and the look's scale and
 * sets fonts and pictures. Retranslate sets the texts from the word lookup, and Build applies the
 * settings and starts the flame timer. PlaceClocks reads the current positions of the candelabra
 * and of two side buttons, so its places are right only after Relayout and PlaceCandelabra have
 * run. timer1_ drives the flames and clocks and stops on hide, while timerCal_ turns the calendar
 * pages.
 */
#include "MenuScreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include "presentation/menu/Candelabrum.h"
#include "presentation/menu/FlamePhases.h"
#include "presentation/menu/MenuBadge.h"
#include "presentation/menu/MenuBalloon.h"
#include "presentation/menu/MenuClock.h"
#include "presentation/menu/MenuPicture.h"
#include "presentation/menu/RecolourImage.h"
#include "presentation/menu/SidePicture.h"
#include "presentation/menu/StatisticsPanel.h"
#include "words/Texts.h"

namespace corvane {

using words::W;

namespace {

// Caption colours per design and state. kHover is the mouse-over colour that every dressed button
// shares.
const QColor kHover(255, 255, 0);
const QColor kItemCaption(0, 255, 255);
const QColor kSideCaption(255, 255, 255);
const QColor kCardsCaption(200, 175, 50);
const QColor kHeadingCaption(200, 255, 255);
const QColor kHeadingCaptionNew(0, 0, 255);
// Light level handed to Dress, used only for the heading in the card design.
constexpr int kCardsHeadingLight = 50;
const QColor kPanelCaption(255, 200, 255);
const QColor kPanelCaptionNew(255, 255, 255);
// Medals on the panels only where the panels are tall enough to carry them.
constexpr double kMedalScale = 1.6;

// Link icons are 48 pixels square and placed unscaled in two columns, 5 pixels from the window
// edges, one every 53 pixels down. The account lamp is a 24-pixel image.
constexpr int kIconSize = 48;
constexpr int kLampSize = 24;
constexpr int kIconStep = 53;
constexpr int kIconColumnGap = 5;
// Design places of the calendar pages and of the candelabra with and without them.
constexpr int kCalendarTop = 95;
// Page and candelabrum places are design values centred with the natural-size helpers, so these
// pictures keep their pixel size.
constexpr std::array<int, 2> kCalendarLeft {150, 550};
constexpr int kCandleTop = 30;
constexpr std::array<int, 2> kCandleLeftAlone {60, 600};
constexpr std::array<int, 2> kCandleLeftWithPages {40, 620};
constexpr int kPageWidth = 60;
constexpr int kPageHeight = 100;
// The clock and the statistics panel need room under the candelabra.
// The news and chat badges flank the caption at the top.
constexpr std::array<int, 2> kBadgeLeft {58, 587};
constexpr int kBadgeTop = 6;
// Badge sizes are design units, scaled by s when placed.
constexpr int kBadgeWidth = 118;
constexpr int kBadgeHeight = 24;
constexpr int kBadgeFont = 15;
constexpr int kClockWidth = 115;
constexpr int kClockHeight = 64;
constexpr int kClockLift = 36;
// These equal mode 4's client size, so in mode 2 the clocks need a work area that is strictly
// larger on both axes.
constexpr int kClockRoomWidth = 1290;
constexpr int kClockRoomHeight = 850;

// One link icon: the object name of its picture, the picture looked up by name, its column, and
// its top in pixels.
struct LinkIcon {
    MenuLink which;
    const char* name;
    const char* picture;
    bool right;
    int top;
};

// The right column's top place belongs to the radio.
constexpr std::array<LinkIcon, 8> kLinkIcons {{
    {MenuLink::OtherGames, "ImageAdvL1", "AdvGiftR", false, 5},
    {MenuLink::AndroidPackage, "ImageAdvL2", "Android", false, 5 + kIconStep},
    {MenuLink::OnlineHelp, "ImHp", "GHelp48", false, 5 + 2 * kIconStep},
    {MenuLink::Tournament, "ImTR", "GTour48", false, 5 + 3 * kIconStep},
    {MenuLink::StorePage, "ImageAdvL3", "GooglePlay", false, 5 + 4 * kIconStep},
    {MenuLink::WorldTopTen, "ImageAdvR2", "Earth48", true, 5 + kIconStep},
    {MenuLink::WorldStatistics, "ImageAdvR3", "Stats", true, 5 + 2 * kIconStep},
    {MenuLink::Account, "ImAc", "Account48", true, 5 + 3 * kIconStep},
}};

// Red, and any value not listed, falls through to the red lamp.
QString LampName(AccountLamp lamp)
{
    switch (lamp) {
    case AccountLamp::Yellow:
        return QStringLiteral("LampY24");
    case AccountLamp::Green:
        return QStringLiteral("LampG24");
    case AccountLamp::Red:
        break;
    }
    return QStringLiteral("LampR24");
}

// Every button dressed here gets the same hover colour, a light font and no vela; only the scheme,
// the caption colour and the light level differ.
void Dress(TQelCardsButton& b, TColorSB scheme, QColor caption, int light = 0)
{
    b.SetColorSB(scheme);
    b.SetFontColour(caption);
    b.SetKLightSB(light);
    b.SetLightFont(true);
    b.SetColorMouse(kHover);
    b.SetVela(false);
}

void Place(QWidget* w, const PixelRect& r)
{
    w->setGeometry(r.left, r.top, r.width, r.height);
}

// A side button's caption is written smaller rather than cut where a language's word is longer than
// the button (the decor face's substitute is wider in some scripts).
constexpr int kCaptionMargin = 4;
constexpr int kSmallestCaption = 8;

// The font is taken by value, so each button gets its own shrunken copy and the shared side font
// stays at full size. A 100-wide button has 92 pixels of room, and the size drops one pixel at a
// time, down to 8 at the least.
void FitCaption(TQelCardsButton& b, QFont font)
{
    const int room = b.width() - 2 * kCaptionMargin;
    while (font.pixelSize() > kSmallestCaption && QFontMetrics(font).horizontalAdvance(b.text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    b.setFont(font);
}

} // namespace

MenuScreen::MenuScreen(
    const TableLook& look, const words::WordLookup& words, WorldStatisticsSource& statistics, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , words_(words)
{
    // Slots 1 to 5 report their number; the new-player button reports 6 through the same signal.
    for (int slot = 1; slot <= 5; ++slot) {
        players_[slot - 1] = MakeButton(QStringLiteral("Button%1").arg(slot).toLatin1().constData());
        connect(players_[slot - 1], &QPushButton::clicked, this, [this, slot] { Q_EMIT PlayerChosen(slot); });
    }
    newPlayer_ = MakeButton("Button6");
    topTen_ = MakeButton("Button9");
    options_ = MakeButton("Button10");
    history_ = MakeButton("BHistory");
    mode_ = MakeButton("BMode");
    exit_ = MakeButton("Button11");
    connect(newPlayer_, &QPushButton::clicked, this, [this] { Q_EMIT PlayerChosen(6); });
    connect(topTen_, &QPushButton::clicked, this, &MenuScreen::TopTenChosen);
    connect(options_, &QPushButton::clicked, this, &MenuScreen::OptionsChosen);
    connect(history_, &QPushButton::clicked, this, &MenuScreen::HistoryChosen);
    connect(mode_, &QPushButton::clicked, this, &MenuScreen::ModeChosen);
    connect(exit_, &QPushButton::clicked, this, &MenuScreen::ExitChosen);

    heading_ = MakeButton("Panel4");
    // A panel: it shows the heading and takes no clicks.
    heading_->setAttribute(Qt::WA_TransparentForMouseEvents);
    heading_->setCursor(Qt::ArrowCursor);
    for (int k = 0; k < 3; ++k) {
        panels_[k] = MakeButton(QStringLiteral("Panel%1").arg(k + 1).toLatin1().constData());
        panels_[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        panels_[k]->setCursor(Qt::ArrowCursor);
        panels_[k]->hide();
    }
    // ApplyDesign dresses players_, the side buttons, heading_ and panels_, so it must follow
    // their creation. The default here is the non-card design without new buttons.
    ApplyDesign(0, false);
    title_ = new MenuPicture("ImTitle", this);
    caption_ = new MenuPicture("ImCaption", this);
    caption_->SetClickable(true);
    connect(caption_, &MenuPicture::Clicked, this, &MenuScreen::NextCaptionColour);
    strap_ = new MenuPicture("ImElite", this);
    sides_[0] = new SidePicture(QStringLiteral(":/images/GifMenu1"), 0, this);
    sides_[0]->setObjectName(QStringLiteral("ImGif1"));
    sides_[1] = new SidePicture(QStringLiteral(":/images/GifMenu2"), 1, this);
    sides_[1]->setObjectName(QStringLiteral("ImGif2"));
    for (Candelabrum*& c : candles_)
        c = new Candelabrum(this);
    calLeft_ = new MenuPicture("ImCalL", this);
    calRight_ = new MenuPicture("ImCalR", this);
    calLeft_->hide();
    calRight_->hide();
    // Both follow the menu's clock, which a test or the screenshot tool may set.
    clock1_ = new MenuClock(look_, [this] { return Now().time(); }, this);
    clock2_ = new StatisticsPanel(look_, words_, statistics, [this] { return Now().time(); }, this);
    clock1_->hide();
    clock2_->hide();
    balloon_ = new MenuBalloon(this);
    badges_ = {new MenuBadge("ImNews", this), new MenuBadge("ImChat", this)};
    connect(badges_[0], &MenuBadge::Clicked, this, &MenuScreen::NewsBadgeClicked);
    connect(badges_[1], &MenuBadge::Clicked, this, &MenuScreen::ChatBadgeClicked);
    // links_ is indexed by the MenuLink value, which link() relies on.
    for (const LinkIcon& icon : kLinkIcons) {
        auto* picture = new MenuPicture(icon.name, this);
        picture->SetClickable(true);
        connect(picture, &MenuPicture::Clicked, this, [this, which = icon.which] { Q_EMIT LinkChosen(which); });
        links_[static_cast<std::size_t>(icon.which)] = picture;
    }
    // Both timers are only configured here: Build starts timer1_, and ShowCalendar starts
    // timerCal_ when there are pages.
    timer1_.setInterval(kTickMs);
    connect(&timer1_, &QTimer::timeout, this, &MenuScreen::Tick);
    timerCal_.setInterval(kCalendarMs);
    connect(&timerCal_, &QTimer::timeout, this, &MenuScreen::TimerCalTimer);
}

MenuScreen::~MenuScreen() = default;

// The constructor stores a picture for each MenuLink listed in kLinkIcons.
MenuPicture& MenuScreen::link(MenuLink which)
{
    return *links_[static_cast<std::size_t>(which)];
}

TQelCardsButton* MenuScreen::MakeButton(const char* name)
{
    // The button is created with this menu as parent, so Qt deletes it along with the menu.
    auto* b = new TQelCardsButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCursor(Qt::PointingHandCursor);
    // The menu is worked with the mouse; no button keeps a focus mark.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void MenuScreen::ApplyDesign(int menuDesign, bool newButtons)
{
    // Design 1 is the card look; any other value selects the navy, red and blue schemes.
    // newButtons changes only the heading and panel captions and the medals.
    const bool cards = menuDesign == 1;
    for (TQelCardsButton* b : players_)
        Dress(*b, cards ? TColorSB::DCards : TColorSB::DNavy, cards ? kCardsCaption : kItemCaption);
    for (TQelCardsButton* b : SideButtons())
        Dress(*b, cards ? TColorSB::DCards : TColorSB::DRed, cards ? kCardsCaption : kSideCaption);
    if (cards)
        Dress(*heading_, TColorSB::DCards, kCardsCaption, kCardsHeadingLight);
    else
        Dress(*heading_, TColorSB::DBlue, newButtons ? kHeadingCaptionNew : kHeadingCaption);
    for (TQelCardsButton* b : panels_)
        Dress(*b, cards ? TColorSB::DCards : TColorSB::DNavy, newButtons ? kPanelCaptionNew : kPanelCaption);
    ApplyMedals(newButtons);
}

void MenuScreen::ApplyMedals(bool newButtons)
{
    // Medals need new buttons and an s of at least 1.6, which among the fixed modes means modes 4
    // and 5 (1.7 and 2.0); mode 2 reaches it only on a large work area. The names are padded to
    // GMEDAL01 to GMEDAL03, and a null image clears a glyph left by an earlier call.
    const bool medals = newButtons && look_.scale().s >= kMedalScale;
    for (int k = 0; k < 3; ++k) {
        panels_[k]->SetGlyph(
            medals ? look_.Named(QStringLiteral("GMEDAL%1").arg(k + 1, 2, 10, QLatin1Char('0'))) : QImage());
    }
}

// Only the five player slots share the touch effect.
void MenuScreen::SetTouch(std::shared_ptr<const TouchEffect> touch)
{
    for (TQelCardsButton* b : players_)
        b->SetTouch(touch);
}

void MenuScreen::Relayout()
{
    const ScaleState& sc = look_.scale();
    const MenuGeometry m = LayoutMenu(sc);
    for (int k = 0; k < 5; ++k)
        Place(players_[k], m.players[k]);
    Place(newPlayer_, m.newPlayer);
    Place(topTen_, m.topTen);
    Place(history_, m.history);
    Place(options_, m.options);
    Place(mode_, m.mode);
    Place(exit_, m.exit);
    Place(heading_, m.listHeading);
    for (int k = 0; k < 3; ++k)
        Place(panels_[k], m.panels[k]);
    Place(title_, m.title);
    Place(caption_, m.caption);
    Place(strap_, m.strap);
    for (int k = 0; k < 2; ++k)
        Place(sides_[k], m.sidePictures[k]);

    // Larger windows shrink the side font by a tenth. At 100 percent and s 1.7, the size is 20 x
    // 1.7 x 0.9 = 30.6, rounded to 31.
    const double d = look_.smallWindow() ? 1.0 : 0.9;
    sideFont_ = look_.Font(
        look_.fonts().decor, RoundEven(FontHeight(20, look_.fonts().decorPercent) * sc.s * d), true);
    // Captions may already be set, so each side button is refitted to its new width and font.
    for (TQelCardsButton* b : SideButtons())
        FitCaption(*b, sideFont_);
    // Slots and the heading use a fixed pitch: "fixed" in the small window, "conew" in the larger ones.
    QFont slots = look_.smallWindow()
        ? look_.Font(look_.fonts().fixed, FontHeight(11, look_.fonts().fixedPercent), false)
        : look_.Font(look_.fonts().conew, FontHeight(RoundEven(sc.s * 16), look_.fonts().conewPercent), true);
    // Fixed pitch is requested on top of the chosen face, so the slot, heading and panel texts
    // line up in columns.
    slots.setStyleHint(QFont::TypeWriter);
    slots.setFixedPitch(true);
    for (TQelCardsButton* b : players_)
        b->setFont(slots);
    heading_->setFont(slots);
    for (TQelCardsButton* b : panels_)
        b->setFont(slots);
    title_->SetImage(look_.Named(QStringLiteral("GTitle")));
    QFont balloonFont = look_.Font(look_.fonts().decor, 12, false);
    balloonFont.setPointSize(9);
    balloon_->setFont(balloonFont);
    // The left candelabrum gets GCandleL and the right one GCandleR; both share the same flame
    // pictures.
    for (Candelabrum* c : candles_) {
        c->SetPictures(look_.Named(c == candles_[0] ? QStringLiteral("GCandleL") : QStringLiteral("GCandleR")),
            look_.Named(QStringLiteral("GFlames")));
    }
    // The candelabra places depend on the new scale and on whether calendar pages are shown. The
    // right link column follows the new client width.
    PlaceCandelabra();
    PlaceLinks();
}

void MenuScreen::Retranslate(int clubView)
{
    newPlayer_->setText(ToQString(words_(W::NewPlayer)));
    topTen_->setText(ToQString(words_(W::TopTen)));
    options_->setText(ToQString(words_(W::Options)));
    history_->setText(ToQString(words_(W::History)));
    mode_->setText(ToQString(words_(W::Mode)));
    exit_->setText(ToQString(words_(W::Exit)));
    // The texts have just changed, so the side captions are refitted, starting again from the
    // unshrunk side font.
    for (TQelCardsButton* b : SideButtons())
        FitCaption(*b, sideFont_);
    heading_->setText(ToQString(words_.ClubListHeading(clubView)));
    DrawCaption();
    const auto text = [this](W entry) { return ToQString(words_(entry)); };
    const QString title = ToQString(words_.Title());
    // Balloon title and text for each link icon; some are fixed English strings, and the rest come
    // from the word lookup.
    const struct {
        MenuLink which;
        QString title;
        QString text;
    } balloons[] = {
        {MenuLink::OtherGames, QStringLiteral("More games!"), QStringLiteral("Play our other games")},
        {MenuLink::AndroidPackage, text(W::Download), QLatin1Char('"') + title + QStringLiteral(".apk\"")},
        {MenuLink::OnlineHelp, text(W::Help), QStringLiteral("Online-") + text(W::Help)},
        {MenuLink::Tournament, text(W::OnlineTournament), text(W::TakeThePlaceOf)},
        {MenuLink::StorePage, QLatin1Char('"') + title + QLatin1Char('"'), QStringLiteral("on Google Play!")},
        {MenuLink::WorldTopTen, QStringLiteral("World Top 10"), QStringLiteral("Windows / Android / Account")},
        {MenuLink::WorldStatistics, text(W::Statistics), QStringLiteral("World-") + text(W::Statistics)},
        {MenuLink::Account, text(W::MyAccount), text(W::NotLoggedIn)},
    };
    // Build sets the Account balloon again, using the text that matches the lamp.
    for (const auto& b : balloons)
        link(b.which).SetBalloon(balloon_, b.title, b.text);
}

void MenuScreen::DrawCaption()
{
    // The language's picture suffix picks the caption and strap pictures. The strap uses Net__ in
    // a network game and Elite otherwise.
    const QString suffix = QString::fromLatin1(
        words_.Info().pictureSuffix.data(), static_cast<qsizetype>(words_.Info().pictureSuffix.size()));
    QImage caption = look_.Named(QStringLiteral("Cap") + suffix);
    QImage strap = look_.Named((networkGame_ ? QStringLiteral("Net__") : QStringLiteral("Elite")) + suffix);
    // Both pictures are recoloured with the current tint each time they are drawn.
    RecolourImage(caption, captionTint_);
    RecolourImage(strap, captionTint_);
    caption_->SetImage(caption);
    strap_->SetImage(strap);
}

void MenuScreen::NextCaptionColour()
{
    // The new tint is reported so that it can be kept; Build takes the tint from
    // settings.captionTint.
    captionTint_ = NextCaptionVariant(captionTint_);
    DrawCaption();
    Q_EMIT CaptionTintChanged(captionTint_);
}

void MenuScreen::Build(const storage::Settings& settings, AccountLamp account)
{
    // A stored tint outside 1 to kCaptionVariants, such as 0, falls back to 1.
    captionTint_ = settings.captionTint >= 1 && settings.captionTint <= kCaptionVariants ? settings.captionTint : 1;
    networkGame_ = settings.networkGame;
    language_ = settings.language;
    // The caption is redrawn only after networkGame_ and the tint are set, because both choose its
    // pictures.
    DrawCaption();
    for (TQelCardsButton* b : panels_)
        b->hide();
    SetAnimation(settings.animation);
    // The calendar is built before the candelabra are placed, since their places depend on whether
    // there are pages. The clocks are placed after the candelabra because they are measured from
    // them.
    BuildCalendar();
    PlaceCandelabra();
    PlaceClocks();
    ShowClocks();
    // The account icon carries its lamp in its top-right quarter.
    QImage account48 = look_.Named(QStringLiteral("Account48")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!account48.isNull()) {
        QPainter p(&account48);
        p.drawImage(kIconSize - kLampSize, 0, look_.Named(LampName(account)));
    }
    link(MenuLink::Account).SetImage(account48);
    const W accountText = account == AccountLamp::Red ? W::NotLoggedIn
        : account == AccountLamp::Yellow              ? W::LoggedIn
                                                      : W::GameOnRating;
    link(MenuLink::Account).SetBalloon(balloon_, ToQString(words_(W::MyAccount)), ToQString(words_(accountText)));
    // PlaceLinks sets every picture except the account one, so the lamp just painted is kept.
    PlaceLinks();
    // Both candelabra start on the phase's first three frames. Tick then gives the right one
    // frames 3 to 5 at once and advances the phase, so the menu is drawn before the first interval
    // ends.
    for (Candelabrum* c : candles_)
        c->SetFrames({FlameFrames(flamePhase_)[0], FlameFrames(flamePhase_)[1], FlameFrames(flamePhase_)[2]});
    Tick();
    timer1_.start();
}

void MenuScreen::SetAnimation(bool on)
{
    for (SidePicture* side : sides_)
        side->SetAnimated(on);
}

void MenuScreen::Tick()
{
    // There are six flames per phase: the left candelabrum takes the first three and the right one
    // the rest.
    const std::array<int, kFlames> frames = FlameFrames(flamePhase_);
    candles_[0]->SetFrames({frames[0], frames[1], frames[2]});
    candles_[1]->SetFrames({frames[3], frames[4], frames[5]});
    flamePhase_ = NextFlamePhase(flamePhase_);
    // An empty first clock place means PlaceClocks found no room, so the clocks are not redrawn.
    if (clockPlaces_[0].isEmpty()) return;
    clock1_->DrawDigitalClock();
    clock2_->StatisticsPanelTick();
}

void MenuScreen::BuildCalendar()
{
    // The pages depend on the packs, today's date and the language.
    calendar_.Build(packs_, CalendarPages::DateOf(Now().date()), language_);
    ShowCalendar();
}

void MenuScreen::ShowCalendar()
{
    const bool pages = calendar_.HasPages();
    calLeft_->setVisible(pages);
    calRight_->setVisible(pages);
    if (!pages) {
        // The periodic checks of the chat and news pause with it.
        timerCal_.stop();
        return;
    }
    const ScaleState& sc = look_.scale();
    // The pages keep their natural 60 x 100 and are centred on their stretched design place.
    std::array<MenuPicture*, 2> sides {calLeft_, calRight_};
    const std::array<CalendarPage, 2> shown {calendar_.Left(), calendar_.Right()};
    for (int k = 0; k < 2; ++k) {
        sides[k]->setGeometry(sc.PlaceNaturalX(kCalendarLeft[k], kPageWidth),
            sc.PlaceNaturalY(kCalendarTop, kPageHeight), kPageWidth, kPageHeight);
        sides[k]->SetImage(shown[k].picture);
        sides[k]->setToolTip(shown[k].hint);
    }
    // The timer is started only when idle, because start() on a running QTimer restarts its
    // interval.
    if (!timerCal_.isActive()) timerCal_.start();
}

void MenuScreen::TimerCalTimer()
{
    // At a rebuild time the pages are built anew, and the candelabra move only when pages appear
    // or vanish. At any other tick the next pages are shown.
    if (CalendarPages::RebuildsAt(Now().time())) {
        const bool had = calendar_.HasPages();
        BuildCalendar();
        if (had != calendar_.HasPages()) PlaceCandelabra();
    } else {
        calendar_.Advance();
        ShowCalendar();
    }
    Q_EMIT CalendarTicked();
}

void MenuScreen::PlaceCandelabra()
{
    const ScaleState& sc = look_.scale();
    // With pages, the candelabra move outward, to 40 and 620 instead of 60 and 600.
    const std::array<int, 2>& lefts = calendar_.HasPages() ? kCandleLeftWithPages : kCandleLeftAlone;
    for (int k = 0; k < 2; ++k) {
        candles_[k]->move(sc.PlaceNaturalX(lefts[k], Candelabrum::kWidth),
            sc.PlaceNaturalY(kCandleTop, Candelabrum::kHeight));
    }
}

void MenuScreen::PlaceClocks()
{
    const ScaleState& sc = look_.scale();
    // The clocks fit only in modes 4 and 5, or in mode 2 when the client exceeds 1290 x 850 on
    // both axes. So 1400 x 900 qualifies, but 1290 x 900 does not.
    const bool room = sc.mode == 4 || sc.mode == 5
        || (sc.mode == 2 && sc.clientWidth > kClockRoomWidth && sc.clientHeight > kClockRoomHeight);
    // The places are reset first, so that without room every place is empty and ShowClocks hides
    // both clocks.
    clockPlaces_ = {};
    if (!room) return;
    const std::array<QWidget*, 2> below {topTen_, options_};
    for (int k = 0; k < 2; ++k) {
        const int candleBottom = candles_[k]->y() + Candelabrum::kHeight;
        // Each clock sits halfway between its candelabrum's bottom and the top of the button below
        // it (topTen_ or options_). It is lifted 36 pixels and starts 7 pixels left of the
        // candelabrum.
        const int top = candleBottom + RoundEven((below[k]->y() - candleBottom) / 2.0) - kClockLift;
        clockPlaces_[k] = QRect(candles_[k]->x() - 7, top, kClockWidth, kClockHeight);
    }
}

void MenuScreen::ShowClocks()
{
    const bool shown = !clockPlaces_[0].isEmpty();
    clock1_->setVisible(shown);
    clock2_->setVisible(shown);
    if (!shown) return;
    const std::array<QWidget*, 2> widgets {clock1_, clock2_};
    for (int k = 0; k < 2; ++k)
        widgets[k]->move(clockPlaces_[k].topLeft());
    // Each clock gets the piece of background under its own place, so it draws over a matching
    // backdrop.
    clock1_->SetBackground(BackgroundPiece(clockPlaces_[0]));
    clock2_->SetBackground(BackgroundPiece(clockPlaces_[1]));
    clock1_->DrawDigitalClock();
    clock2_->DrawForCurrentMinute();
}

QImage MenuScreen::BackgroundPiece(const QRect& r) const
{
    const QImage& background = look_.tables().background;
    // The piece is cut from the table background at the clock's rectangle. Without a background
    // image, a piece filled with the window colour is used.
    if (!background.isNull()) return background.copy(r);
    QImage piece(r.size(), QImage::Format_ARGB32_Premultiplied);
    piece.fill(look_.tables().windowColour);
    return piece;
}

void MenuScreen::PlaceLinks()
{
    PlaceBadges();
    const ScaleState& sc = look_.scale();
    for (const LinkIcon& icon : kLinkIcons) {
        MenuPicture& picture = link(icon.which);
        // Right-column icons are placed from the current client width; their tops and size are not
        // scaled.
        const int left = icon.right ? sc.clientWidth - kIconSize - kIconColumnGap : kIconColumnGap;
        picture.setGeometry(left, icon.top, kIconSize, kIconSize);
        // The account picture is skipped here because Build paints the lamp into it.
        if (icon.which != MenuLink::Account) picture.SetImage(look_.Named(QString::fromLatin1(icon.picture)));
        // No store address is configured, so the store icon stays away.
        picture.setVisible(icon.which != MenuLink::StorePage);
    }
}

void MenuScreen::ShowBadges(std::optional<ChatBadges> badges)
{
    // An empty optional hides both badges.
    badgeStates_ = badges;
    PlaceBadges();
}

void MenuScreen::PlaceBadges()
{
    const ScaleState& sc = look_.scale();
    // The badge font follows s like the side font, but without the 0.9 factor.
    const QFont font = look_.Font(look_.fonts().decor, RoundEven(FontHeight(kBadgeFont, look_.fonts().decorPercent) * sc.s), true);
    const std::array<QString, 2> captions {ToQString(words_(W::QelNews)), ToQString(words_(W::QelChat))};
    for (int k = 0; k < 2; ++k) {
        MenuBadge& b = *badges_[k];
        b.setVisible(badgeStates_.has_value());
        if (!badgeStates_) continue;
        const Badge state = k == 0 ? badgeStates_->news : badgeStates_->chat;
        // Badges are centred on their stretched design place, like table boxes, and their size is
        // scaled by s.
        b.setGeometry(sc.PlaceX(kBadgeLeft[k], kBadgeWidth), sc.PlaceY(kBadgeTop, kBadgeHeight), sc.Scaled(kBadgeWidth),
            sc.Scaled(kBadgeHeight));
        b.Set(captions[k], state, look_.Named(MenuBadge::SirenName(state)), font);
    }
}

void MenuScreen::hideEvent(QHideEvent* e)
{
    timer1_.stop();
    // TimerCal goes on over a game: the chat's look at the room may open its window there. The pages
    // it turns stay hidden with the menu.
    balloon_->hide();
    // Build restarts both the flame timer and the side animation when the menu is built again.
    SetAnimation(false);
    QWidget::hideEvent(e);
}

void MenuScreen::SetMembers(const std::array<QString, 5>& captions)
{
    // The captions map to slots 1 to 5 in order.
    for (int k = 0; k < 5; ++k)
        players_[k]->setText(captions[k]);
}

} // namespace corvane
