/*
 * Builds the start station; CanUse, Enabled, Volume and KakStations keep their declared defaults.
 */
#include "presentation/radio/rules/TRadio.h"

namespace corvane::radio {

TRadio DefaultRadio()
{
    TRadio r;
    r.Name = "Авторадио Moscow";
    r.URL = "https://pub0302.101.ru:8443/stream/air/aac/64/100";
    r.Country = "Russian Federation";
    r.Resurs = "RRADIO_LOGO_AVTORADIO";
    return r;
}

} // namespace corvane::radio
