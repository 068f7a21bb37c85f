// The spoken card names of the voice pack "QelCVoice3.dll", found like the other packs. The pack is
// opened for each card and closed again, so a pack that arrives while the program runs is heard.
#pragma once

#include <optional>

#include "engine/Card.h"
#include "presentation/packs/PackLocator.h"
#include "presentation/sound/WaveData.h"

namespace corvane {

class VoiceReader {
public:
    explicit VoiceReader(PackLocator locator);

    static const QString& PackName();

    // The card's name in that language; nullopt without the pack or a readable wave in it.
    std::optional<PcmSound> Read(Card card, int language) const;

private:
    PackLocator locator_;
};

} // namespace corvane
