/*
 * Keeps the station choice in the TRadio it is given and drives the stream to match. It holds both
 * by reference, so both must outlive it. Each change of station stops the stream, and the new
 * station is started only while the radio is on.
 */
#include "presentation/radio/rules/RadioChoice.h"

#include "presentation/radio/rules/RadioCountries.h"
#include "presentation/radio/rules/VolumeScale.h"

namespace corvane::radio {

RadioChoice::RadioChoice(TRadio& radio, StreamControl& stream)
    : radio_(radio)
    , stream_(stream)
{
}

void RadioChoice::Start()
{
    // The stream is created, then given its volume, then played, so it starts at the saved volume.
    stream_.Create(radio_.URL, radio_.Name);
    stream_.SetVolume(radio_.Volume);
    stream_.Play();
}

void RadioChoice::Toggle()
{
    radio_.Enabled = !radio_.Enabled;
    if (radio_.Enabled)
        Start();
    else
        stream_.Stop();
}

void RadioChoice::StartIfOn()
{
    if (radio_.Enabled) Start();
}

CountryStations RadioChoice::ChooseCountry(int index, const std::vector<StationLine>& list)
{
    CountryStations shown;
    const std::optional<RadioCountry> country = CountryAt(index);
    if (!country) return shown;
    // The country row is stored even when that country has no stations.
    radio_.KakStations = index;
    shown.items = StationsOf(list, country->code);
    if (shown.items.empty()) return shown;
    for (std::size_t i = 0; i < shown.items.size(); ++i)
        if (shown.items[i].name == radio_.Name) shown.selected = static_cast<int>(i);
    if (shown.selected < 0) {
        shown.selected = 0;
        // Falling back to the first station also makes it the radio's station, which restarts the
        // stream when the radio is on.
        SelectStation(shown.items.front().identity, list);
    }
    return shown;
}

void RadioChoice::SelectStation(const std::string& identity, const std::vector<StationLine>& list)
{
    const std::optional<StationLine> station = StationWithIdentity(list, identity);
    if (!station) return;
    radio_.Name = station->name;
    radio_.Country = station->country;
    radio_.URL = station->url;
    radio_.Resurs = station->logo;
    stream_.Stop();
    if (radio_.Enabled) Start();
}

void RadioChoice::VolumeUp()
{
    radio_.Volume = radio::VolumeUp(radio_.Volume);
    // VolumeUp and VolumeDown compute the new value, and the stream gets it at once, whether or
    // not it is playing.
    stream_.SetVolume(radio_.Volume);
}

void RadioChoice::VolumeDown()
{
    radio_.Volume = radio::VolumeDown(radio_.Volume);
    stream_.SetVolume(radio_.Volume);
}

} // namespace corvane::radio
