#include "MenuScreen.h"

#include <QPixmap>

#include "words/Texts.h"

namespace corvane {

using words::W;

namespace {

const QColor kHover(255, 255, 0);
const QColor kItemCaption(0, 255, 255);
const QColor kSideCaption(255, 255, 255);
const QColor kCardsCaption(200, 175, 50);
const QColor kHeadingCaption(200, 255, 255);
const QColor kHeadingCaptionNew(0, 0, 255);
constexpr int kCardsHeadingLight = 50;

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

} // namespace

MenuScreen::MenuScreen(const TableLook& look, const words::WordLookup& words, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , words_(words)
{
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
    ApplyDesign(0, false);
    title_ = new QLabel(this);
    title_->setScaledContents(true);
    caption_ = new QLabel(this);
    caption_->setScaledContents(true);
}

TQelCardsButton* MenuScreen::MakeButton(const char* name)
{
    auto* b = new TQelCardsButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCursor(Qt::PointingHandCursor);
    // The menu is worked with the mouse; no button keeps a focus mark.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void MenuScreen::ApplyDesign(int menuDesign, bool newButtons)
{
    const bool cards = menuDesign == 1;
    for (TQelCardsButton* b : players_)
        Dress(*b, cards ? TColorSB::DCards : TColorSB::DNavy, cards ? kCardsCaption : kItemCaption);
    for (TQelCardsButton* b : SideButtons())
        Dress(*b, cards ? TColorSB::DCards : TColorSB::DRed, cards ? kCardsCaption : kSideCaption);
    if (cards)
        Dress(*heading_, TColorSB::DCards, kCardsCaption, kCardsHeadingLight);
    else
        Dress(*heading_, TColorSB::DBlue, newButtons ? kHeadingCaptionNew : kHeadingCaption);
}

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
    Place(title_, m.title);
    Place(caption_, m.caption);

    const double d = look_.smallWindow() ? 1.0 : 0.9;
    const QFont decor = look_.Font(
        look_.fonts().decor, RoundEven(FontHeight(20, look_.fonts().decorPercent) * sc.s * d), true);
    for (TQelCardsButton* b : SideButtons())
        b->setFont(decor);
    // Slots and the heading use a fixed pitch: "fixed" in the small window, "conew" in the larger ones.
    QFont slots = look_.smallWindow()
        ? look_.Font(look_.fonts().fixed, FontHeight(11, look_.fonts().fixedPercent), false)
        : look_.Font(look_.fonts().conew, FontHeight(RoundEven(sc.s * 16), look_.fonts().conewPercent), true);
    slots.setStyleHint(QFont::TypeWriter);
    slots.setFixedPitch(true);
    for (TQelCardsButton* b : players_)
        b->setFont(slots);
    heading_->setFont(slots);
    title_->setPixmap(QPixmap::fromImage(look_.Named(QStringLiteral("GTitle"))));
}

void MenuScreen::Retranslate(int clubView)
{
    newPlayer_->setText(ToQString(words_(W::NewPlayer)));
    topTen_->setText(ToQString(words_(W::TopTen)));
    options_->setText(ToQString(words_(W::Options)));
    history_->setText(ToQString(words_(W::History)));
    mode_->setText(ToQString(words_(W::Mode)));
    exit_->setText(ToQString(words_(W::Exit)));
    heading_->setText(ToQString(words_.ClubListHeading(clubView)));
    const QString suffix = QString::fromLatin1(
        words_.Info().pictureSuffix.data(), static_cast<qsizetype>(words_.Info().pictureSuffix.size()));
    caption_->setPixmap(QPixmap::fromImage(look_.Named(QStringLiteral("Cap") + suffix)));
}

void MenuScreen::SetMembers(const std::array<QString, 5>& captions)
{
    for (int k = 0; k < 5; ++k)
        players_[k]->setText(captions[k]);
}

} // namespace corvane
