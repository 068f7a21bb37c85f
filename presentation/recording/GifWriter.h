// Writes an animated GIF frame by frame as it is recorded, so nothing piles up until the end: each
// frame is a rectangle of the picture with its own palette, laid over the frames before it.
#pragma once

#include <memory>

#include <QImage>
#include <QPoint>
#include <QSize>

class QIODevice;
struct GifFileType;

namespace corvane {

class GifWriter {
public:
    // Starts a looping GIF of this screen size on out; failed() tells whether the header was written.
    GifWriter(QIODevice& out, QSize screen);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Appends area, shown at `at` of the screen for delayMs (rounded to the format's hundredths).
    // False, and nothing more is written, once a write has failed.
    bool Add(const QImage& area, QPoint at, int delayMs);
    // Writes the trailer and lets go of the output; false when anything failed.
    bool Close();

    bool failed() const { return failed_; }
    int frames() const { return frames_; }

private:
    struct Closer {
        void operator()(GifFileType* gif) const;
    };
    bool Check(int giflibResult);

    QSize screen_;
    std::unique_ptr<GifFileType, Closer> gif_;
    bool failed_ = false;
    int frames_ = 0;
};

} // namespace corvane
