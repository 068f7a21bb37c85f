// A palette of at most 256 colours for one frame, by median cut over a 15-bit histogram. Each colour
// is the mean of the pixels it stands for, so a picture of few colours comes through unchanged.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRgb>

namespace corvane {

struct IndexedPicture {
    std::vector<std::uint8_t> pixels; // row by row, width * height
    std::vector<QRgb> colours; // 1-256
};

// rgb: Format_RGB32.
IndexedPicture MedianCut(const QImage& rgb);

} // namespace corvane
