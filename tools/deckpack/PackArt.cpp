/*
 * Builds every picture of one pack as a list of independent jobs and runs them on a pool of
 * threads, writing each picture to the output folder under the resource name the game's loaders
 * ask for. JobsFor picks the jobs by pack kind: a job per deck for the card packs, plus the back
 * sets and the narrowed built-in backs for pack B, and a job per picture for the backgrounds pack.
 * Each job returns an empty string on success or a reason, and stops at its own first failure.
 * WritePackArt shares one counter among the threads so each job runs exactly once, and keeps only
 * the first failure it records.
 */
#include "tools/deckpack/PackArt.h"

#include "presentation/packs/BackNames.h"
#include "presentation/packs/BackgroundNames.h"
#include "presentation/packs/FaceNames.h"
#include "tools/deckpack/BackArt.h"
#include "tools/deckpack/BackgroundArt.h"
#include "tools/deckpack/DeckCatalogue.h"
#include "tools/deckpack/GeneratedDeck.h"
#include "tools/deckpack/SvgDeck.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QThread>
#include <QTransform>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace deckart {

namespace {

using Job = std::function<QString()>; // an empty answer is success

// The output folder; copied by value into every job, so the jobs share no state with each other.
class Folder {
public:
    explicit Folder(QString path)
        : path_(std::move(path))
    {
    }

    QString Save(const QString& name, const QImage& image, const char* format = "PNG", int quality = -1) const
    {
        // Any format other than "JPEG" gets the .png suffix, so a caller passing another format
        // name still gets a .png file.
        const QString suffix = QLatin1String(format) == QLatin1String("JPEG") ? ".jpg" : ".png";
        const QString file = path_ + '/' + name + suffix;
        // An empty answer on success follows the Job convention, so callers can return the result
        // straight away.
        return image.save(file, format, quality) ? QString() : QStringLiteral("cannot write ") + file;
    }

private:
    QString path_;
};

QImage Turned(const QImage& image)
{
    // A 90° turn swaps width and height, so a 69×94 back is saved as 94×69.
    return image.transformed(QTransform().rotate(90));
}

QSize LargeFace(int deck)
{
    // The size of a large face; the same width and height are checked by the pack tests.
    return corvane::IsWideDeck(deck) ? QSize(146, 198) : QSize(126, 198);
}

// The code a deck gives a rank; the deck draws the card only when that code is its own.
QString CodeFor(int deck, Rank rank)
{
    // The nine and ten go by the deck's pip code and the ace by its ace code, so DrawDeck skips
    // those ranks whenever that code differs from the deck's own.
    if (rank == Rank::Nine || rank == Rank::Ten) return corvane::PipCode(deck);
    if (rank == Rank::Ace) return corvane::AceCode(deck);
    return corvane::DeckCode(deck);
}

QImage SymbolImage(const DeckStyle& style, Suit suit, bool large)
{
    // Small symbols are 20 px square and large ones 40 px, the sizes the pack tests expect.
    const int side = large ? 40 : 20;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Small symbols become bitmaps whose silver is see-through; their edges stay hard so no grey fringe shows.
    image.fill(large ? QColor(Qt::transparent) : QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, large);
    // The sign's width is shrunk by its aspect whenever it is taller than wide, so the height
    // stays at 80% of the side. For example, a large sword of aspect 2.1 gets a width of
    // 40·0.8/2.1 ≈ 15.2 px and a height of 32 px.
    const double width = side * (large ? 0.8 : 0.78) / std::max(1.0, SignAspect(style.signs, suit));
    const QPainterPath sign = SuitSign(style.signs, suit, QPointF(side / 2.0, side / 2.0), width);
    // Inks are indexed from zero while suits count from 1.
    p.fillPath(sign, style.inks[int(suit) - 1]);
    if (large) p.strokePath(sign, QPen(style.inks[int(suit) - 1].darker(160), 0.8));
    p.end();
    // The result is returned unpremultiplied, the form the PNG is written from.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Draws one deck's faces and trump symbols, from an SVG deck when the entry names one and
// otherwise from the drawn style. It returns on the first missing file, missing card or failed
// save.
QString DrawDeck(const DeckEntry& entry, const Folder& out)
{
    const int deck = entry.deck;
    std::unique_ptr<SvgDeck> svg;
    if (entry.svg) {
        if (!QFileInfo::exists(entry.svg->file))
            return QStringLiteral("%1 is missing; install the Debian package %2").arg(entry.svg->file, entry.svg->package);
        svg = std::make_unique<SvgDeck>(entry.svg->file);
        // Checked before any card, so an unreadable SVG fails the whole deck with one message.
        if (!svg->IsValid()) return QStringLiteral("cannot read ") + entry.svg->file;
    }
    for (const Suit suit : kSuits) {
        for (const Rank rank : kRanks) {
            // Ranks whose code belongs to another deck are left out of this deck's pictures.
            if (CodeFor(deck, rank) != corvane::DeckCode(deck)) continue;
            const CardId card {suit, rank};
            // An SVG deck that lacks a card under every naming fails here, before anything blank
            // is saved.
            if (svg && svg->ElementOf(card).isEmpty())
                return QStringLiteral("%1 has no card %2/%3").arg(entry.svg->file).arg(int(suit)).arg(int(rank));
            // The small face is opaque and the large one keeps rounded, see-through corners.
            const QImage small = svg ? svg->RenderOpaque(card, QSize(69, 94)) : DrawFace(entry.style, card, QSize(69, 94), CardFinish::Opaque);
            const QImage large = svg ? svg->Render(card, LargeFace(deck)) : DrawFace(entry.style, card, LargeFace(deck), CardFinish::Rounded);
            for (const bool big : {false, true}) {
                const QString error = out.Save(corvane::FaceName(int(suit), int(rank), deck, big), big ? large : small);
                if (!error.isEmpty()) return error;
            }
        }
        // When the symbol code belongs to another deck, this suit's symbols are skipped, but the
        // suit's faces above are already written.
        if (corvane::SymbolCode(deck) != corvane::DeckCode(deck)) continue;
        for (const bool big : {false, true}) {
            const QString error = out.Save(corvane::SymbolName(int(suit), deck, big), SymbolImage(entry.style, suit, big));
            if (!error.isEmpty()) return error;
        }
    }
    return {};
}

// Draws every back of one set in three sizes: the unsuffixed 69×94 opaque back and the "B" 146×198
// and "U" 126×198 rounded backs. Each is saved upright and turned.
QString DrawBackSet(int set, const Folder& out)
{
    for (int back = 1; back <= corvane::BackCount(set); ++back) {
        const struct {
            QString suffix;
            QSize size;
            CardFinish finish;
        } sizes[] = {{QString(), QSize(69, 94), CardFinish::Opaque}, {QStringLiteral("B"), QSize(146, 198), CardFinish::Rounded},
            {QStringLiteral("U"), QSize(126, 198), CardFinish::Rounded}};
        for (const auto& s : sizes) {
            const QImage upright = DrawBack(set, back, s.size, s.finish);
            // A null picture from DrawBack is reported with the back and set, so no empty file
            // gets written.
            if (upright.isNull()) return QStringLiteral("back %1 of set %2 could not be drawn").arg(back).arg(set);
            for (const bool turned : {false, true}) {
                const QString error
                    = out.Save(corvane::BackName(back, turned, set, s.suffix), turned ? Turned(upright) : upright);
                if (!error.isEmpty()) return error;
            }
        }
    }
    return {};
}

// The built-in backs for a narrow deck: the program's own large backs narrowed to 126 pixels.
QString NarrowBuiltInBacks(const QString& builtIn, const Folder& out)
{
    // Only set 0 is handled here, backs 1 to 7. Each large "B" back is read from the built-in
    // folder and saved under the "U" suffix.
    for (int back = 1; back <= 7; ++back) {
        const QString source = builtIn + '/' + corvane::BackName(back, false, 0, QStringLiteral("B")) + ".png";
        const QImage wide(source);
        if (wide.isNull()) return QStringLiteral("cannot read the built-in back ") + source;
        // The aspect ratio is ignored on purpose: 146 px is squeezed to 126 px while the height
        // stays at 198 px.
        const QImage narrow = wide.scaled(126, 198, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const bool turned : {false, true}) {
            const QString error
                = out.Save(corvane::BackName(back, turned, 0, QStringLiteral("U")), turned ? Turned(narrow) : narrow);
            if (!error.isEmpty()) return error;
        }
    }
    return {};
}

QString DrawBackgroundPicture(int picture, const Folder& out)
{
    // Mode 1 is the 760×500 picture and mode 2 the 1920×922 one. All colour variants are drawn at
    // once for each size.
    for (const int mode : {1, 2}) {
        const QSize size = mode == 1 ? QSize(760, 500) : QSize(1920, 922);
        const auto variants = DrawBackgroundVariants(picture, size);
        for (int variant = 0; variant < corvane::kColourVariants; ++variant) {
            // Variants that the program already has built in are not written to the pack.
            if (corvane::IsBuiltInBackground(picture, variant)) continue;
            // Backgrounds are stored as JPEG at quality 88.
            const QString error = out.Save(corvane::BackgroundName(picture, variant, mode), variants[variant], "JPEG", 88);
            if (!error.isEmpty()) return error;
        }
    }
    return {};
}

std::vector<Job> JobsFor(const PackArtOptions& options)
{
    const Folder out(options.folder);
    std::vector<Job> jobs;
    // Adds one job per deck number from first to last, both included.
    auto decks = [&](int first, int last) {
        for (int deck = first; deck <= last; ++deck)
            jobs.push_back([deck, out] { return DrawDeck(DeckAt(deck), out); });
    };
    switch (options.kind) {
    case PackKind::CardsA:
        decks(1, 31);
        break;
    case PackKind::CardsB:
        decks(32, 39);
        // Back set 0 is not drawn here; set 0 only gets its narrowed built-in backs from the job
        // added below.
        for (int set = 1; set < corvane::kBackSetCount; ++set)
            jobs.push_back([set, out] { return DrawBackSet(set, out); });
        jobs.push_back([builtIn = options.builtInFolder, out] { return NarrowBuiltInBacks(builtIn, out); });
        break;
    case PackKind::CardsC:
        decks(40, 47);
        break;
    case PackKind::Backgrounds:
        for (int picture = 1; picture <= corvane::kBackgroundPictures; ++picture)
            jobs.push_back([picture, out] { return DrawBackgroundPicture(picture, out); });
        break;
    }
    return jobs;
}

} // namespace

// The folder is made first (mkpath also succeeds when it already exists), so jobs only ever fail
// on their own pictures.
bool WritePackArt(const PackArtOptions& options, QString& error)
{
    if (!QDir().mkpath(options.folder)) {
        error = QStringLiteral("cannot make ") + options.folder;
        return false;
    }
    const std::vector<Job> jobs = JobsFor(options);
    std::atomic<std::size_t> next {0};
    std::mutex failed;
    QString firstError;
    auto worker = [&] {
        // Each worker claims the next index with an atomic increment until the indices run out, so
        // no job runs twice and a slow job does not hold up the others. One failure does not stop
        // the remaining jobs.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const QString why = jobs[i]();
            if (why.isEmpty()) continue;
            // The lock guards only firstError. "First" means first recorded across threads, which
            // need not be the lowest job index.
            const std::lock_guard<std::mutex> lock(failed);
            if (firstError.isEmpty()) firstError = why;
        }
    };
    std::vector<std::thread> threads;
    // At least one thread runs even when the core count is unknown. With no jobs, the threads exit
    // at once.
    const int count = std::max(1, QThread::idealThreadCount());
    for (int i = 0; i < count; ++i)
        threads.emplace_back(worker);
    for (std::thread& t : threads)
        t.join();
    error = firstError;
    return error.isEmpty();
}

} // namespace deckart
