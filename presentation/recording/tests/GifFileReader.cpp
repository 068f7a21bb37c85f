/*
 * Decodes a whole GIF from memory with giflib's DGifSlurp, reading through a callback over a
 * QByteArray. Each saved image becomes an RGB32 picture with its place and its delay, and
 * ScreenAfter lays these pictures over a black screen in order.
 */
#include "GifFileReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <QPainter>

#include <gif_lib.h>

namespace corvane {

namespace {

struct Source {
    const QByteArray& bytes;
    qsizetype at = 0;
};

int ReadIn(GifFileType* gif, GifByteType* into, int length)
{
    auto* source = static_cast<Source*>(gif->UserData);
    // Hands over at most what is left, so a short read marks the end of the bytes.
    const auto n = static_cast<int>(std::min<qsizetype>(length, source->bytes.size() - source->at));
    std::memcpy(into, source->bytes.constData() + source->at, static_cast<std::size_t>(n));
    source->at += n;
    return n;
}

struct Closer {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

} // namespace

QImage ReadGif::ScreenAfter(std::size_t last) const
{
    QImage screenImage(screen, QImage::Format_RGB32);
    screenImage.fill(Qt::black);
    QPainter p(&screenImage);
    // Frames past the end are ignored, so any last that is large enough shows every frame.
    for (std::size_t i = 0; i <= last && i < frames.size(); ++i)
        p.drawImage(frames[i].area.topLeft(), frames[i].picture);
    return screenImage;
}

ReadGif ReadGifBytes(const QByteArray& bytes)
{
    ReadGif result;
    Source source {bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&source, ReadIn, &error));
    // Any failure to open or decode returns ok false with no frames.
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) return result;
    result.screen = QSize(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        const GifImageDesc& d = saved.ImageDesc;
        ReadGif::Frame frame;
        frame.area = QRect(d.Left, d.Top, d.Width, d.Height);
        GraphicsControlBlock control {};
        // A frame without a control block keeps delayHundredths at -1.
        if (DGifSavedExtensionToGCB(gif.get(), i, &control) == GIF_OK) frame.delayHundredths = control.DelayTime;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        // A frame with no palette at all ends the reading with ok still false; the frames read
        // before it are kept.
        if (!map) return result;
        frame.picture = QImage(d.Width, d.Height, QImage::Format_RGB32);
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                // Each raster byte indexes the frame's palette, row by row at the frame's width.
                const GifColorType c = map->Colors[saved.RasterBits[y * d.Width + x]];
                frame.picture.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        for (int e = 0; e < saved.ExtensionBlockCount; ++e)
            if (saved.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE) result.loops = true;
        result.frames.push_back(std::move(frame));
    }
    // Extensions before the first frame's control block are kept apart by some versions.
    for (int e = 0; e < gif->ExtensionBlockCount; ++e)
        if (gif->ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE) result.loops = true;
    result.ok = true;
    return result;
}

ReadGif ReadGifFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives no bytes, and so ok false.
    const std::string bytes {std::istreambuf_iterator<char>(in), {}};
    return ReadGifBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace corvane
