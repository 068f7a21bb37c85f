// The radio pack's pictures: the switch, the volume scale, the logo frame and the station logos.
#pragma once

#include <map>
#include <string>

#include <QImage>
#include <QString>

namespace radioart {

// "RRADIO_MAING", "RRADIO_MAINR", "RRADIO_VOLUME00" ... "RRADIO_VOLUME10", "RRADIO_RAMKA".
std::map<std::string, QImage> ControlPictures();

// A 150 x 150 logo: the station's initials on a disc of a colour of its own.
QImage Logo(const QString& stationName);

} // namespace radioart
