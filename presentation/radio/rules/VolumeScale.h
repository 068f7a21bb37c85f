// The radio's volume steps and the picture of the scale that shows them.
#pragma once

#include <string>

namespace corvane::radio {

// "RRADIO_VOLUME" + "00" for 0, "01" for 1-10, ... "10" for 91-100.
std::string VolumePictureName(int volume);

// Ten up while below 100, ten down while above 0, kept in 0-100.
int VolumeUp(int volume);
int VolumeDown(int volume);

} // namespace corvane::radio
