// The radio's state for the program's run: which station, whether it plays, how loud.
#pragma once

#include <string>
#include <string_view>

namespace corvane::radio {

inline constexpr int kMaxVolume = 100;
inline constexpr int kVolumeStep = 10;
inline constexpr std::string_view kUnknownLogo = "RRADIO_LOGO_RADIOUN";

// Texts are UTF-8 here; the radio's files hold them in code page 1251.
struct TRadio {
    bool CanUse = false; // the radio pack and a station list were found
    std::string Name; // station name
    std::string URL; // stream address
    std::string Country; // country name
    std::string Resurs; // the station's logo in the radio pack
    bool Enabled = false; // playing
    int Volume = 30; // 0-100
    int KakStations = 0; // the row of the country table, 0-27

    bool operator==(const TRadio&) const = default;
};

// The station the radio starts with, and falls back to when its texts are lost.
TRadio DefaultRadio();

} // namespace corvane::radio
