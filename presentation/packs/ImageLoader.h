// Fills the image tables from the built-in pictures and the packs chosen in the settings,
// falling back to the built-in pictures when a pack is missing or damaged.
#pragma once

#include "presentation/Layout.h"
#include "presentation/packs/BackNames.h"
#include "presentation/packs/ImageSettings.h"
#include "presentation/packs/ImageTables.h"
#include "presentation/packs/PackLocator.h"
#include "presentation/packs/PackNotices.h"

#include <QSet>

namespace corvane {

class ImageSource;
struct FaceSet;

class ImageLoader {
public:
    ImageLoader(ImageTables& tables, ImageSettings& settings, PackNotices& notices, PackLocator locator,
        const ImageSource& builtIn);

    // The window mode decides the image class, the size suffixes and the background size.
    void SetScale(const ScaleState& scale) { scale_ = scale; }

    // Faces and symbols of the current deck, then the card cell and the backs; false when the deck's
    // pack is missing (the deck is then 0 and the built-in faces are loaded).
    bool LoadFaceDeck();
    // Backs of the current set; false when "QelCards06B.dll" is needed and missing (the set is then 0).
    bool LoadBacks();
    // Picks the back for a deal.
    void ChooseBackOfDay(QDate today, const DrawNumber& draw);
    // The background for the screen, stretched to the client size outside mode 1; false when its pack
    // is missing.
    bool LoadBackground(bool graphicsDesign);
    // One PNG from a pack (or the program when packFile is empty); a null image when either is missing.
    QImage LoadPackImage(const QString& name, const QString& packFile) const;
    // The still menu pictures "PngMenu1" and "PngMenu2".
    void LoadMenuPictures();

private:
    class NoticeRound;

    ImageClass CurrentClass() const;
    void NoticeMissingPack(const QString& fileName);
    void NoticeMissingImages(const QStringList& names);
    void StoreFaces(const FaceSet& set);
    void LoadBuiltInBacks();
    bool LoadPictureBackground();
    QImage FitToClient(const QImage& picture) const;

    ImageTables& tables_;
    ImageSettings& settings_;
    PackNotices& notices_;
    PackLocator locator_;
    const ImageSource& builtIn_;
    ScaleState scale_;
    QSet<QString> noticed_; // packs already reported during the current call
    int depth_ = 0;
};

} // namespace corvane
