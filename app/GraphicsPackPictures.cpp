/*
 * Builds the dialogs' picture reader: each call finds the graphics pack again, opens it and reads
 * the named PNG.
 */
#include "GraphicsPackPictures.h"

#include "presentation/packs/PackFile.h"
#include "presentation/packs/PackFiles.h"

namespace corvane {

windows::GraphicsPictures GraphicsPackPictures(PackLocator packs)
{
    return [packs = std::move(packs)](const QString& name) {
        const PackFile pack(packs.Find(packs::kGraphics));
        return pack.Read(ImageKind::Png, name);
    };
}

} // namespace corvane
