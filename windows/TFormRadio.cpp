#include "TFormRadio.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>

#include "WordText.h"
#include "presentation/radio/rules/RadioCountries.h"
#include "presentation/radio/rules/VolumeScale.h"
#include "words/Words.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kCaptionHeight = 40;
constexpr int kLeft = 10;
constexpr int kColumn = 145; // the switch's width, and the lists' under it
constexpr int kRowHeight = 22;
constexpr int kLogoSide = 180;
constexpr int kLogoInset = 15;

QFont Bold(QFont font, int height)
{
    font.setPixelSize(height);
    font.setBold(true);
    return font;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TFormRadio::TFormRadio(radio::RadioChoice& choice, StationReader readList, RadioPictures pictures,
    const RadioLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , choice_(choice)
    , readList_(std::move(readList))
    , pictures_(std::move(pictures))
{
    const RadioPlacement& at = placement_;
    setWindowTitle(WordText(W::QelInternetRadio, look.language));
    setModal(true);
    setFixedSize(at.clientWidth, at.clientHeight);
    title_ = WordText(W::Radio, look.language).toUpper();
    titleFont_ = Bold(look.serif, kCaptionHeight);

    switch_ = new QLabel(this);
    switch_->setObjectName(QStringLiteral("Image1"));
    switch_->setGeometry(kLeft, at.picturesTop, kColumn, 90);
    switch_->setCursor(Qt::PointingHandCursor);
    switch_->installEventFilter(this);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image2"));
    logo_->setGeometry(at.clientWidth - kLeft - kLogoSide + 5, at.picturesTop, kLogoSide, kLogoSide);

    const QString listStyle
        = QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: white; color: black; }");
    QFont listFont = look.decor;
    listFont.setPixelSize(12);
    const auto makeList = [&](const char* name, int top) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setStyleSheet(listStyle);
        list->setFont(listFont);
        list->setGeometry(kLeft, top, kColumn, kRowHeight);
        return list;
    };
    countries_ = makeList("ComboBox1", at.countriesTop);
    stations_ = makeList("ComboBox2", at.stationsTop);

    minus_ = MakeDialogButton(QStringLiteral("-"), look.buttons, this);
    minus_->setObjectName(QStringLiteral("ButtonMinus"));
    minus_->setGeometry(kLeft, at.volumeTop, 30, 30);
    scale_ = new QLabel(this);
    scale_->setObjectName(QStringLiteral("Image3"));
    scale_->setGeometry(kLeft + 34, at.volumeTop, 78, 30);
    plus_ = MakeDialogButton(QStringLiteral("+"), look.buttons, this);
    plus_->setObjectName(QStringLiteral("ButtonPlus"));
    plus_->setGeometry(kLeft + kColumn - 30, at.volumeTop, 30, 30);

    ok_ = MakeDialogButton(QStringLiteral("Ok"), look.buttons, this);
    ok_->setObjectName(QStringLiteral("Button1"));
    ok_->setGeometry((at.clientWidth - 100) / 2, at.okTop, 100, 28);
    ok_->setDefault(true);

    const QFont buttonFont = Bold(look.serif, 16);
    for (TQelCardsButton* button : {minus_, plus_, ok_}) button->setFont(buttonFont);

    connect(ok_, &TQelCardsButton::clicked, this, &QDialog::accept);
    connect(minus_, &TQelCardsButton::clicked, this, [this] {
        choice_.VolumeDown();
        DrawScaleAndLogo();
    });
    connect(plus_, &TQelCardsButton::clicked, this, [this] {
        choice_.VolumeUp();
        DrawScaleAndLogo();
    });

    for (const radio::RadioCountry& country : radio::RadioCountries())
        countries_->addItem(QString::fromLatin1(country.name.data(), static_cast<qsizetype>(country.name.size())));
    const int saved = radio::CountryAt(choice_.radio().KakStations) ? choice_.radio().KakStations : 0;
    countries_->setCurrentIndex(saved);
    connect(countries_, &QComboBox::currentIndexChanged, this, &TFormRadio::FillStationList);
    connect(stations_, &QComboBox::currentIndexChanged, this, &TFormRadio::StationChosen);

    DrawSwitch();
    FillStationList(saved);
    DrawScaleAndLogo();
}

void TFormRadio::FillStationList(int countryIndex)
{
    filling_ = true;
    stations_->clear();
    const radio::CountryStations shown = choice_.ChooseCountry(countryIndex, readList_());
    for (const radio::StationLine& s : shown.items)
        stations_->addItem(FromUtf8(s.name), QString::fromStdString(s.identity));
    stations_->setCurrentIndex(shown.selected);
    stations_->setToolTip(FromUtf8(choice_.radio().Name));
    filling_ = false;
    DrawScaleAndLogo();
}

void TFormRadio::StationChosen(int item)
{
    if (filling_ || item < 0) return;
    choice_.SelectStation(stations_->itemData(item).toString().toStdString(), readList_());
    stations_->setToolTip(FromUtf8(choice_.radio().Name));
    DrawScaleAndLogo();
}

void TFormRadio::Image1Click()
{
    choice_.Toggle();
    DrawSwitch();
    Q_EMIT Switched(choice_.radio().Enabled);
}

void TFormRadio::DrawSwitch()
{
    const QImage picture
        = pictures_(choice_.radio().Enabled ? QStringLiteral("RRADIO_MAING") : QStringLiteral("RRADIO_MAINR"));
    switch_->setPixmap(QPixmap::fromImage(picture));
}

void TFormRadio::DrawScaleAndLogo()
{
    scale_->setPixmap(QPixmap::fromImage(pictures_(QString::fromStdString(radio::VolumePictureName(choice_.radio().Volume)))));
    QImage logo(kLogoSide, kLogoSide, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.drawImage(0, 0, pictures_(QStringLiteral("RRADIO_RAMKA")));
        QImage station = pictures_(FromUtf8(choice_.radio().Resurs));
        if (station.isNull()) station = pictures_(QString::fromLatin1(radio::kUnknownLogo.data(), radio::kUnknownLogo.size()));
        p.drawImage(kLogoInset, kLogoInset, station);
    }
    logo_->setPixmap(QPixmap::fromImage(logo));
}

bool TFormRadio::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == switch_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormRadio::PaintHeader(QPainter& p) const
{
    const QRectF plate(15, 4, 310, placement_.headerHeight - 10);
    QLinearGradient gold(plate.topLeft(), plate.bottomLeft());
    gold.setColorAt(0, QColor(250, 230, 160));
    gold.setColorAt(0.5, QColor(205, 160, 60));
    gold.setColorAt(1, QColor(150, 105, 30));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 70, 20), 2));
    p.setBrush(gold);
    p.drawRoundedRect(plate, 10, 10);
    QFont font = titleFont_;
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(title_) > plate.width() - 20)
        font.setPixelSize(font.pixelSize() - 2);
    p.setFont(font);
    p.setPen(QColor(90, 20, 10));
    p.drawText(plate, Qt::AlignCenter, title_);
}

void TFormRadio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintHeader(p);
}

} // namespace corvane::windows
