/*
 * Turns a card and a language into a voice resource name, finds and opens the pack, reads that
 * resource and decodes it as a wave. Each step that fails gives nullopt.
 */
#include "presentation/sound/VoiceReader.h"

#include "presentation/packs/PackFile.h"
#include "presentation/sound/VoiceNames.h"

namespace corvane {

VoiceReader::VoiceReader(PackLocator locator)
    : locator_(std::move(locator))
{
}

const QString& VoiceReader::PackName()
{
    static const QString name = QStringLiteral("QelCVoice3.dll");
    return name;
}

std::optional<PcmSound> VoiceReader::Read(Card card, int language) const
{
    const std::string name = voice::VoiceName(card, language);
    // A card with no name returns here, before any pack is looked up or opened.
    if (name.empty()) return std::nullopt;
    const PackFile pack(locator_.Find(PackName()));
    if (!pack.IsOpen()) return std::nullopt;
    return ReadWave(pack.ReadData(QString::fromLatin1(name)));
}

} // namespace corvane
