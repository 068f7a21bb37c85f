// What the radio icon and the radio window do: switching the radio, choosing a country and a station,
// the volume. The widgets only show the state and forward the clicks.
#pragma once

#include <vector>

#include "presentation/radio/rules/StationList.h"
#include "presentation/radio/rules/StreamControl.h"
#include "presentation/radio/rules/TRadio.h"

namespace corvane::radio {

// The station list of a country as the window shows it.
struct CountryStations {
    std::vector<StationLine> items;
    int selected = -1; // -1 when the list is empty
};

class RadioChoice {
public:
    RadioChoice(TRadio& radio, StreamControl& stream);

    const TRadio& radio() const { return radio_; }

    // On: opens the station's stream at the volume and plays it; off: stops it.
    void Toggle();
    // Plays the station when the radio is on (the start of the menu).
    void StartIfOn();

    // The stations of the country row `index` from `list`, with the current station selected (the last
    // of that name). When it is not among them, the first is selected and chosen at once; a country
    // without stations changes nothing.
    CountryStations ChooseCountry(int index, const std::vector<StationLine>& list);

    // The station of that identity becomes the radio's (a later line of the same identity wins), and
    // plays at once when the radio is on.
    void SelectStation(const std::string& identity, const std::vector<StationLine>& list);

    void VolumeUp();
    void VolumeDown();

private:
    void Start();

    TRadio& radio_;
    StreamControl& stream_;
};

} // namespace corvane::radio
