/*
 * Decides, from what the file look-up found, whether the radio can be used and which state it goes
 * on from.
 */
#include "presentation/radio/rules/CheckRadio.h"

#include "presentation/radio/rules/RadioSettingsFile.h"

namespace corvane::radio {

bool RadioAvailable(const RadioSources& sources)
{
    // Only the list the setting points to counts: with fromServer set, a disk list alone is not
    // enough.
    const bool listFound = sources.fromServer ? sources.downloaded : sources.diskListFound;
    return sources.packFound && listFound;
}

TRadio CheckRadio(const RadioSources& sources, const TRadio& current, const std::filesystem::path& settingsFile)
{
    if (!RadioAvailable(sources)) {
        TRadio off = current;
        off.CanUse = false;
        off.Enabled = false;
        return off;
    }
    if (current.CanUse) return current;
    TRadio radio = DefaultRadio();
    ReadRadioSettings(settingsFile, radio);
    radio.CanUse = true;
    return radio;
}

} // namespace corvane::radio
