// Reads a GIF back whole with giflib, for the tests: its screen, and per frame place and delay.
#pragma once

#include <filesystem>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QRect>

namespace corvane {

struct ReadGif {
    bool ok = false;
    QSize screen;
    struct Frame {
        QRect area;
        int delayHundredths = -1;
        QImage picture; // the frame's own pixels, RGB32
    };
    std::vector<Frame> frames;
    bool loops = false;

    // The whole screen after the frames up to and including `last`, each laid over the ones before.
    QImage ScreenAfter(std::size_t last) const;
};

ReadGif ReadGifBytes(const QByteArray& bytes);
ReadGif ReadGifFile(const std::filesystem::path& file);

} // namespace corvane
