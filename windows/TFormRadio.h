// The radio window: the switch, the station's logo, the country and station lists and the volume. What
// a choice does is RadioChoice's; the window shows the state and forwards the clicks.
#pragma once

#include <functional>
#include <vector>

#include <QFont>
#include <QImage>

#include "DesignedDialog.h"
#include "RadioPlacement.h"
#include "presentation/radio/rules/RadioChoice.h"

class QComboBox;
class QLabel;

namespace corvane::windows {

class TFormRadio final : public DesignedDialog {
    Q_OBJECT
public:
    // A picture of the radio pack by name; null when it is missing.
    using RadioPictures = std::function<QImage(const QString& name)>;
    // The station list of the current source, read afresh; empty when it does not open.
    using StationReader = std::function<std::vector<radio::StationLine>()>;

    TFormRadio(radio::RadioChoice& choice, StationReader readList, RadioPictures pictures,
        const DialogLook& look, QWidget* parent = nullptr);

    const RadioPlacement& placement() const { return placement_; }
    QLabel* Image1() const { return switch_; }
    QLabel* Image2() const { return logo_; }
    QLabel* Image3() const { return scale_; }
    QComboBox* ComboBox1() const { return countries_; }
    QComboBox* ComboBox2() const { return stations_; }
    TQelCardsButton* ButtonMinus() const { return minus_; }
    TQelCardsButton* ButtonPlus() const { return plus_; }
    TQelCardsButton* Button1() const { return ok_; }

    // The switch clicked (what a click on Image1 does).
    void Image1Click();

Q_SIGNALS:
    // The radio was switched on or off here: the menu's icon shows the switch's picture.
    void Switched(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillStationList(int countryIndex);
    void StationChosen(int item);
    void DrawSwitch();
    void DrawScaleAndLogo();

    radio::RadioChoice& choice_;
    StationReader readList_;
    RadioPictures pictures_;
    RadioPlacement placement_;
    QLabel* switch_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* scale_ = nullptr;
    QComboBox* countries_ = nullptr;
    QComboBox* stations_ = nullptr;
    TQelCardsButton* minus_ = nullptr;
    TQelCardsButton* plus_ = nullptr;
    TQelCardsButton* ok_ = nullptr;
    bool filling_ = false;
};

} // namespace corvane::windows
