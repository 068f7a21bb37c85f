#include "MenuScreen.h"

#include <QPixmap>

#include "words/Texts.h"

namespace corvane {

using words::W;

namespace {

const char* kMenuButtonStyle
    = "QPushButton { background: rgba(0, 40, 90, 210); color: rgb(255, 230, 140);"
      " border: 1px solid rgb(200, 170, 60); border-radius: 4px; }"
      "QPushButton:hover { color: rgb(255, 255, 0); border-color: rgb(255, 255, 0); }"
      "QPushButton:disabled { color: rgb(150, 150, 150); }";
const char* kSlotStyle = "QPushButton { background: rgba(0, 0, 0, 120); color: rgb(255, 255, 255);"
                         " border: 1px solid rgba(255, 255, 255, 90); text-align: left; padding-left: 4px; }"
                         "QPushButton:hover { color: rgb(255, 255, 0); }";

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
        players_[slot - 1] = new QPushButton(this);
        players_[slot - 1]->setObjectName(QStringLiteral("Button%1").arg(slot));
        players_[slot - 1]->setStyleSheet(QString::fromLatin1(kSlotStyle));
        players_[slot - 1]->setCursor(Qt::PointingHandCursor);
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

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Panel4"));
    heading_->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(0, 0, 60, 200); color: rgb(255, 255, 0); }"));
    title_ = new QLabel(this);
    title_->setScaledContents(true);
    caption_ = new QLabel(this);
    caption_->setScaledContents(true);
}

QPushButton* MenuScreen::MakeButton(const char* name)
{
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setStyleSheet(QString::fromLatin1(kMenuButtonStyle));
    b->setCursor(Qt::PointingHandCursor);
    return b;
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
    for (QPushButton* b : {newPlayer_, topTen_, options_, history_, mode_, exit_})
        b->setFont(decor);
    // Slots and the heading use a fixed pitch: "fixed" in the small window, "conew" in the larger ones.
    QFont slots = look_.smallWindow()
        ? look_.Font(look_.fonts().fixed, FontHeight(11, look_.fonts().fixedPercent), false)
        : look_.Font(look_.fonts().conew, FontHeight(RoundEven(sc.s * 16), look_.fonts().conewPercent), true);
    slots.setStyleHint(QFont::TypeWriter);
    slots.setFixedPitch(true);
    for (QPushButton* b : players_)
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
