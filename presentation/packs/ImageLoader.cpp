/*
 * Loads faces, backs, backgrounds and menu pictures into the shared image tables, reading each
 * from a pack found through the locator or from the built-in source. When a pack cannot be opened
 * or lacks a picture, the loader reports it, resets the matching setting and loads built-in
 * pictures instead. LoadFaceDeck always ends by calling LoadBacks, and LoadBacks can call
 * LoadFaceDeck again, so a round counter keeps a pack from being reported twice within one outer
 * call. SetScale should come first, since the image class, cell, offset and background size all
 * come from the scale.
 */
#include "presentation/packs/ImageLoader.h"

#include "presentation/packs/BackSetReader.h"
#include "presentation/packs/BackgroundNames.h"
#include "presentation/packs/FaceNames.h"
#include "presentation/packs/FaceSetReader.h"
#include "presentation/packs/PackFile.h"
#include "presentation/packs/PackFiles.h"

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

// A back index beyond a smaller set would point at an empty slot.
void StoreBacks(ImageTables& tables, const BackSet& set)
{
    tables.backs = set.backs;
    tables.turnedBacks = set.turnedBacks;
    tables.backCount = set.count;
    // The index is 1-based, so it may equal the count: with a count of 7, index 7 stays and index
    // 9 becomes 1.
    if (tables.backIndex > set.count) tables.backIndex = 1;
}

} // namespace

// Loads call each other (a missing back pack reloads the faces), yet the user hears of a pack once.
class ImageLoader::NoticeRound {
public:
    explicit NoticeRound(ImageLoader& loader)
        : loader_(loader)
    {
        // The depth counts nested loader calls that are still running.
        ++loader_.depth_;
    }
    ~NoticeRound()
    {
        // The names are cleared only when the outermost round ends, so the next top-level load
        // reports a missing pack again.
        if (--loader_.depth_ == 0) loader_.noticed_.clear();
    }

private:
    ImageLoader& loader_;
};

ImageLoader::ImageLoader(ImageTables& tables, ImageSettings& settings, PackNotices& notices,
    PackLocator locator, const ImageSource& builtIn)
    : tables_(tables)
    , settings_(settings)
    , notices_(notices)
    , locator_(std::move(locator))
    , builtIn_(builtIn)
{
}

ImageClass ImageLoader::CurrentClass() const
{
    // The class comes from the wide cell at the current scale, so it does not depend on the deck,
    // whose width LoadFaceDeck learns only after reading it.
    return CardCell::For(scale_, true).imageClass;
}

void ImageLoader::NoticeMissingPack(const QString& fileName)
{
    // The notice goes out only the first time in a round. The name is then recorded.
    if (!noticed_.contains(fileName)) notices_.MissingPack(fileName);
    noticed_.insert(fileName);
}

void ImageLoader::NoticeMissingImages(const QStringList& names)
{
    // Every name is reported, repeats included. Only packs go through the once-per-round filter.
    for (const QString& name : names)
        notices_.MissingImage(name);
}

// A pack lacking any picture of the set counts as damaged: the whole set falls back, never half of it.
bool ImageLoader::LoadFaceDeck()
{
    NoticeRound round(*this);
    // Kept so the result can tell whether any step, including LoadBacks, changed the deck.
    const int requested = settings_.faceDeck;
    const ImageClass imageClass = CurrentClass();
    std::optional<FaceSet> set;
    bool found = true;
    // An empty name reads the built-in faces directly, with no notice and with found left true.
    const QString packName = FacePackFile(settings_.faceDeck);
    if (!packName.isEmpty()) {
        const PackFile pack(locator_.Find(packName));
        if (pack.IsOpen()) {
            ImageFetch fetch(pack);
            FaceSet read = ReadFaceSet(fetch, settings_.faceDeck, imageClass, true);
            // A read with even one missing picture is dropped whole, so no blank from the pack
            // reaches the tables.
            if (fetch.Missing().isEmpty()) set = std::move(read);
        }
        // This covers both a pack that did not open and one that opened but was incomplete.
        if (!set) {
            NoticeMissingPack(packName);
            settings_.faceDeck = 0;
            found = false;
        }
    }
    if (!set) {
        ImageFetch fetch(builtIn_);
        // The built-in faces are read as deck 0, without the pack treatment. Blanks stand in for
        // missing ones, and each is reported.
        set = ReadFaceSet(fetch, 0, imageClass, false);
        NoticeMissingImages(fetch.Missing());
    }
    // Faces are stored first because LoadBacks reads the wideDeck flag that StoreFaces sets.
    StoreFaces(*set);
    LoadBacks();
    return found && settings_.faceDeck == requested; // a missing back pack can take a narrow deck too
}

void ImageLoader::StoreFaces(const FaceSet& set)
{
    tables_.faces = set.faces;
    tables_.smallSymbols = set.smallSymbols;
    tables_.largeSymbols = set.largeSymbols;
    // This uses the deck after any reset, so a fallback to deck 0 gets deck 0's width, cell and
    // offset.
    tables_.wideDeck = IsWideDeck(settings_.faceDeck);
    tables_.cell = CardCell::For(scale_, tables_.wideDeck);
    tables_.deckOffset = DeckOffset(scale_, tables_.wideDeck);
}

void ImageLoader::LoadBuiltInBacks()
{
    ImageFetch fetch(builtIn_);
    // Built-in backs are set 0 with the wide-deck size suffix, whatever the current deck's width.
    StoreBacks(tables_, ReadBackSet(fetch, 0, BackSizeSuffix(CurrentClass() == ImageClass::Small, true)));
    NoticeMissingImages(fetch.Missing());
}

// Narrow decks need their built-in-style backs from the back pack too, so without it the deck goes as well.
bool ImageLoader::LoadBacks()
{
    NoticeRound round(*this);
    const bool small = CurrentClass() == ImageClass::Small;
    const bool wide = tables_.wideDeck;
    // Only a wide deck or the small class can use built-in backs for set 0. A narrow deck in the
    // large class still needs the pack.
    if (settings_.backSet == 0 && (small || wide)) {
        LoadBuiltInBacks();
        return true;
    }
    const PackFile pack(locator_.Find(packs::kCardsB));
    if (pack.IsOpen()) {
        ImageFetch fetch(pack);
        const BackSet set = ReadBackSet(fetch, settings_.backSet, BackSizeSuffix(small, wide));
        // The same all-or-nothing rule as for faces: any missing back rejects the pack's set.
        if (fetch.Missing().isEmpty()) {
            StoreBacks(tables_, set);
            return true;
        }
    }
    NoticeMissingPack(packs::kCardsB);
    settings_.backSet = 0;
    if (!small && !wide) {
        settings_.faceDeck = 0;
        // The nested call runs its own round inside this one, so the back pack is not reported a
        // second time.
        LoadFaceDeck(); // ends by loading the built-in backs of a wide deck
    } else {
        LoadBuiltInBacks();
    }
    return false;
}

void ImageLoader::ChooseBackOfDay(QDate today, const DrawNumber& draw)
{
    // The result is kept within 1..backCount. For example, with 7 backs a computed 12 becomes 7,
    // and 0 becomes 1.
    tables_.backIndex = std::clamp(
        BackOfDay(settings_.backSet, settings_.backAlwaysOne, today, draw), 1, tables_.backCount);
}

QImage ImageLoader::FitToClient(const QImage& picture) const
{
    const QSize client(scale_.clientWidth, scale_.clientHeight);
    // A null picture, or one already at client size, is returned without rescaling.
    if (picture.isNull() || picture.size() == client) return picture;
    return picture.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool ImageLoader::LoadBackground(bool graphicsDesign)
{
    NoticeRound round(*this);
    if (!graphicsDesign) return LoadPictureBackground();
    const PackFile pack(locator_.Find(packs::kGraphics));
    // A pack that did not open reads as null, so a missing pack and a missing picture take the
    // same path.
    const QImage picture = pack.Read(ImageKind::Jpeg, GraphicsBackgroundName());
    if (!picture.isNull()) {
        tables_.background = FitToClient(picture);
        tables_.windowColour = WindowColour(settings_.picture, settings_.variant, true);
        return true;
    }
    NoticeMissingPack(packs::kGraphics);
    // Both designs drop back to 0, so neither screen asks for the graphics pack again.
    settings_.menuDesign = settings_.tableDesign = 0;
    // The fallback's own result is ignored, and the call reports false because the graphics pack
    // failed.
    LoadPictureBackground();
    return false;
}

// The chosen picture, or the built-in one when the background pack is missing.
bool ImageLoader::LoadPictureBackground()
{
    bool found = true;
    QImage picture;
    // Picture 0 and pictures that pass the built-in check never open the background pack.
    if (settings_.picture != 0 && !IsBuiltInBackground(settings_.picture, settings_.variant)) {
        const PackFile pack(locator_.Find(packs::kBackgrounds));
        picture
            = pack.Read(ImageKind::Jpeg, BackgroundName(settings_.picture, settings_.variant, scale_.mode));
        if (picture.isNull()) {
            NoticeMissingPack(packs::kBackgrounds);
            // The reset choice then goes through the built-in check below.
            settings_.picture = 2;
            settings_.variant = 0;
            found = false;
        }
    }
    if (IsBuiltInBackground(settings_.picture, settings_.variant)) {
        const QString name = BackgroundName(settings_.picture, settings_.variant, scale_.mode);
        picture = builtIn_.Read(ImageKind::Jpeg, name);
        // A missing built-in picture is reported by name and leaves the background null.
        if (picture.isNull()) notices_.MissingImage(name);
    }
    // Mode 1 keeps the picture at its stored size. Every other mode stretches it to the client.
    tables_.background = scale_.mode == 1 ? picture : FitToClient(picture);
    tables_.windowColour = WindowColour(settings_.picture, settings_.variant, false);
    return found;
}

QImage ImageLoader::LoadPackImage(const QString& name, const QString& packFile) const
{
    if (packFile.isEmpty()) return builtIn_.Read(ImageKind::Png, name);
    // The pack is opened for this one read and released on return.
    const PackFile pack(locator_.Find(packFile));
    return pack.Read(ImageKind::Png, name);
}

void ImageLoader::LoadMenuPictures()
{
    ImageFetch fetch(builtIn_);
    // A missing menu picture becomes a 160 x 200 blank.
    tables_.menuPictures = {fetch.Get(ImageKind::Png, QStringLiteral("PngMenu1"), QSize(160, 200)),
        fetch.Get(ImageKind::Png, QStringLiteral("PngMenu2"), QSize(160, 200))};
    NoticeMissingImages(fetch.Missing());
}

} // namespace corvane
