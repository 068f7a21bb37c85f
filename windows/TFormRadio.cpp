/*
 * Builds the radio dialog: a clickable switch picture, a logo frame, country and station lists,
 * volume step buttons and OK. Each user action is forwarded to the shared RadioChoice, after which
 * the affected pictures are redrawn from its radio() state through the pictures callback. The
 * station list is rebuilt from a fresh readList_ call on every country change, and filling_ keeps
 * the station handler quiet while the list is rebuilt. The switch has no button of its own: an
 * event filter turns a left-button release on it into Image1Click, which toggles the radio and
 * emits Switched.
 */
#include "TFormRadio.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "DialogOk.h"
#include "WordText.h"
#include "presentation/radio/rules/RadioCountries.h"
#include "presentation/radio/rules/VolumeScale.h"
#include "words/Words.h"

namespace corvane::windows {

using words::W;

namespace {

// The lists' yellow on design 4's black.
const QColor kPurpleListText(255, 255, 0);
constexpr int kLeft = 10;
constexpr int kColumn = 145; // the switch's width, and the lists' under it
constexpr int kRowHeight = 22;
constexpr int kLogoSide = 180;
constexpr int kLogoInset = 15;

// Passing the size converts the whole std::string, embedded null bytes included, instead of
// stopping at the first one.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TFormRadio::TFormRadio(radio::RadioChoice& choice, StationReader readList, RadioPictures pictures,
    const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, RadioPictureNames(), kRadioHeaderLeft, parent)
    , choice_(choice)
    , readList_(std::move(readList))
    , pictures_(std::move(pictures))
    , placement_(RadioPlacementFor(frame().shown()))
{
    const RadioPlacement& at = placement_;
    setWindowTitle(WordText(W::QelInternetRadio, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::Radio, look.language));

    switch_ = new QLabel(this);
    switch_->setObjectName(QStringLiteral("Image1"));
    switch_->setGeometry(kLeft, at.picturesTop, kColumn, 90);
    switch_->setCursor(Qt::PointingHandCursor);
    // The filter lets eventFilter turn a click on this label into a switch toggle.
    switch_->installEventFilter(this);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("Image2"));
    // The logo is flush right but shifted 5 pixels: for a client width of 480 its x is 480 - 10 -
    // 180 + 5 = 295.
    logo_->setGeometry(at.clientWidth - kLeft - kLogoSide + 5, at.picturesTop, kLogoSide, kLogoSide);

    // White lists with black text on the grey designs, the design's black with yellow on design 4.
    const QColor listBack = frame().purple() ? frame().colours().window : QColor(Qt::white);
    const QColor listText = frame().purple() ? kPurpleListText : QColor(Qt::black);
    // The selector covers the popup view too, so the dropped-down list uses the same colours as
    // the closed box.
    const QString listStyle
        = QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: %1; color: %2; }")
              .arg(listBack.name(), listText.name());
    QFont listFont = look.decor;
    listFont.setPixelSize(StyleHeight(12, look.decorPercent));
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

    const TColorSB scheme = frame().purple() ? TColorSB::DCards : TColorSB::DRed;
    const QFont buttonFont = StyleFont(look.serif, 16, look.serifPercent, true);
    const auto makeStep = [&](const char* name, const QString& sign, int left) {
        TQelCardsButton* button = MakeDialogButton(sign, look.buttons, this, scheme);
        button->setObjectName(QString::fromLatin1(name));
        button->SetFontColour(frame().colours().button);
        button->setFont(buttonFont);
        button->setGeometry(left, at.volumeTop, 30, 30);
        return button;
    };
    minus_ = makeStep("ButtonMinus", QStringLiteral("-"), kLeft);
    scale_ = new QLabel(this);
    scale_->setObjectName(QStringLiteral("Image3"));
    scale_->setGeometry(kLeft + 34, at.volumeTop, 78, 30);
    // Minus spans 10 to 40 and the scale 44 to 122; plus starts at 10 + 145 - 30 = 125, so the row
    // ends flush with the lists above it.
    plus_ = makeStep("ButtonPlus", QStringLiteral("+"), kLeft + kColumn - 30);

    ok_ = MakeOkButton(this, look, 16, at.design);
    ok_->setGeometry((at.clientWidth - 100) / 2, at.okTop, 100, 28);
    // As the default button, OK is pressed by Enter anywhere in the window.
    ok_->setDefault(true);

    // Each step changes the volume in RadioChoice and then redraws the scale from its new value.
    connect(minus_, &TQelCardsButton::clicked, this, [this] {
        choice_.VolumeDown();
        DrawScaleAndLogo();
    });
    connect(plus_, &TQelCardsButton::clicked, this, [this] {
        choice_.VolumeUp();
        DrawScaleAndLogo();
    });

    // The countries are added before the signal is connected, so the index change from the first
    // addItem does not refill the station list.
    for (const radio::RadioCountry& country : radio::RadioCountries())
        countries_->addItem(
            QString::fromLatin1(country.name.data(), static_cast<qsizetype>(country.name.size())));
    // A saved index that CountryAt rejects falls back to the first country.
    const int saved = radio::CountryAt(choice_.radio().KakStations) ? choice_.radio().KakStations : 0;
    countries_->setCurrentIndex(saved);
    // Connecting after setCurrentIndex means the initial list is filled once, by the explicit call
    // below.
    connect(countries_, &QComboBox::currentIndexChanged, this, &TFormRadio::FillStationList);
    connect(stations_, &QComboBox::currentIndexChanged, this, &TFormRadio::StationChosen);

    DrawSwitch();
    FillStationList(saved);
    DrawScaleAndLogo();
}

void TFormRadio::FillStationList(int countryIndex)
{
    // Clearing, adding and selecting each can emit currentIndexChanged; filling_ makes
    // StationChosen ignore those so RadioChoice is not changed by the rebuild.
    filling_ = true;
    stations_->clear();
    // ChooseCountry gets a fresh read of the list and returns both the items to show and which one
    // to select.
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
    // A negative item is reported when the box has no current entry, as right after clear.
    if (filling_ || item < 0) return;
    // The station is picked by its stored identity rather than its row, against another fresh read
    // of the list.
    choice_.SelectStation(stations_->itemData(item).toString().toStdString(), readList_());
    stations_->setToolTip(FromUtf8(choice_.radio().Name));
    DrawScaleAndLogo();
}

void TFormRadio::Image1Click()
{
    // Public so a caller can toggle the switch without a mouse; Switched carries the state after
    // the toggle.
    choice_.Toggle();
    DrawSwitch();
    Q_EMIT Switched(choice_.radio().Enabled);
}

void TFormRadio::DrawSwitch()
{
    const QImage picture = pictures_(
        choice_.radio().Enabled ? QStringLiteral("RRADIO_MAING") : QStringLiteral("RRADIO_MAINR"));
    switch_->setPixmap(QPixmap::fromImage(picture));
}

void TFormRadio::DrawScaleAndLogo()
{
    scale_->setPixmap(QPixmap::fromImage(
        pictures_(QString::fromStdString(radio::VolumePictureName(choice_.radio().Volume)))));
    // The logo is composed on a transparent square: the frame picture at 0,0, then the station
    // picture inset by kLogoInset.
    QImage logo(kLogoSide, kLogoSide, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    {
        // The painter is scoped so it ends before the image is converted to a pixmap.
        QPainter p(&logo);
        p.drawImage(0, 0, pictures_(QStringLiteral("RRADIO_RAMKA")));
        QImage station = pictures_(FromUtf8(choice_.radio().Resurs));
        // A station without a picture in the pack gets the unknown-logo picture.
        if (station.isNull())
            station = pictures_(QString::fromLatin1(radio::kUnknownLogo.data(), radio::kUnknownLogo.size()));
        p.drawImage(kLogoInset, kLogoInset, station);
    }
    logo_->setPixmap(QPixmap::fromImage(logo));
}

bool TFormRadio::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the switch is consumed; every other event takes the base
    // handling.
    if (watched == switch_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace corvane::windows
