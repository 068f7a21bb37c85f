/*
 * Streams a looping GIF to a QIODevice through giflib's output callback. The constructor writes
 * the screen descriptor, with no global palette, and the NETSCAPE2.0 loop extension. Each Add
 * writes one rectangle, clipped to the screen, with its own median-cut palette and a control block
 * that carries its delay. Close writes the trailer. Any giflib error sets failed_ for good.
 */
#include "GifWriter.h"

#include <algorithm>
#include <vector>

#include <QIODevice>

#include "presentation/recording/MedianCut.h"

#include <gif_lib.h>

namespace corvane {

namespace {

constexpr int kColourResolution = 8;
constexpr int kMaxDelayHundredths = 65535;

int WriteOut(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<QIODevice*>(gif->UserData);
    const qint64 written = out->write(reinterpret_cast<const char*>(data), length);
    // A negative result from the device is reported to giflib as nothing written.
    return written < 0 ? 0 : static_cast<int>(written);
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapFree>;

int Hundredths(int delayMs)
{
    // Rounds to the nearest hundredth, with a minimum of 1: 250 ms gives 25, 10 ms and 0 ms give
    // 1, and 5000 ms gives 500.
    return std::clamp((delayMs + 5) / 10, 1, kMaxDelayHundredths);
}

// The format wants a palette of 2, 4, ... 256 entries.
ColourMap MapOf(const std::vector<QRgb>& colours)
{
    // Takes the smallest power of two, at least 2, that holds every colour: one colour gives 2
    // entries and three give 4; the unused entries stay black.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType {0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        entries[i] = GifColorType {static_cast<GifByteType>(qRed(colours[i])),
            static_cast<GifByteType>(qGreen(colours[i])), static_cast<GifByteType>(qBlue(colours[i]))};
    return ColourMap(GifMakeMapObject(size, entries.data()));
}

} // namespace

void GifWriter::Closer::operator()(GifFileType* gif) const
{
    int error = 0;
    EGifCloseFile(gif, &error);
}

GifWriter::GifWriter(QIODevice& out, QSize screen)
    : screen_(screen)
{
    int error = 0;
    gif_.reset(EGifOpen(&out, WriteOut, &error));
    if (!gif_ || screen.isEmpty()) {
        failed_ = true;
        return;
    }
    EGifSetGifVersion(gif_.get(), true);
    // No global palette: every frame brings its own.
    if (!Check(EGifPutScreenDesc(gif_.get(), screen.width(), screen.height(), kColourResolution, 0, nullptr)))
        return;
    // Viewers play the recording over and over.
    static constexpr char kLoopApp[] = "NETSCAPE2.0";
    // Sub-block 1 followed by a little-endian loop count of 0, which the Netscape extension takes
    // to mean forever; kLoopApp is written without its NUL, 11 bytes.
    static constexpr GifByteType kLoopForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE))
        && Check(EGifPutExtensionBlock(gif_.get(), sizeof kLoopApp - 1, kLoopApp))
        && Check(EGifPutExtensionBlock(gif_.get(), sizeof kLoopForever, kLoopForever))
        && Check(EGifPutExtensionTrailer(gif_.get()));
}

GifWriter::~GifWriter() = default;

bool GifWriter::Check(int giflibResult)
{
    if (giflibResult != GIF_OK) failed_ = true;
    return !failed_;
}

bool GifWriter::Add(const QImage& area, QPoint at, int delayMs)
{
    if (failed_ || !gif_) return false;
    const QRect wanted(at, area.size());
    // Clips to the screen: an 8 by 8 area at (60, 44) on a 64 by 48 screen becomes (60, 44, 4, 4).
    const QRect placed = wanted.intersected(QRect(QPoint(0, 0), screen_));
    // An area wholly off the screen is no error, and no frame is written for it.
    if (placed.isEmpty()) return true;
    const QImage rgb = area.copy(placed.translated(-at)).convertToFormat(QImage::Format_RGB32);

    IndexedPicture indexed = MedianCut(rgb);
    const ColourMap map = MapOf(indexed.colours);
    if (!map) return Check(GIF_ERROR);

    GraphicsControlBlock control {};
    // Each frame stays drawn, so the next rectangle is laid over the whole picture so far.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = Hundredths(delayMs);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4] {};
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    if (!Check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, length, extension))) return false;
    if (!Check(EGifPutImageDesc(gif_.get(), placed.x(), placed.y(), placed.width(), placed.height(), false, map.get())))
        return false;
    for (int y = 0; y < placed.height(); ++y) {
        // The indexed pixels run row by row at placed's width, since they come from the clipped
        // copy.
        GifByteType* line = indexed.pixels.data() + static_cast<std::size_t>(y) * placed.width();
        if (!Check(EGifPutLine(gif_.get(), line, placed.width()))) return false;
    }
    ++frames_;
    return true;
}

bool GifWriter::Close()
{
    if (!gif_) return false;
    int error = 0;
    // Released first, so the Closer of gif_ does not close it a second time.
    const bool closed = EGifCloseFile(gif_.release(), &error) == GIF_OK;
    if (!closed) failed_ = true;
    return !failed_;
}

} // namespace corvane
