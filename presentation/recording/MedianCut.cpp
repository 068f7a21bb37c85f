/*
 * Makes a palette of at most 256 colours. Pixels are counted into 32768 bins of 5 bits per
 * channel, the list of used bins is split into boxes, and each box gets the rounded mean of its
 * pixels. A box is a contiguous range of `used`, sorted in place before it is split, so splitting
 * one box never moves the bins of another. A lookup from bin to box index then maps each pixel to
 * its palette index.
 */
#include "MedianCut.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

constexpr int kBits = 5;
constexpr int kBins = 1 << (3 * kBits);
constexpr std::size_t kMaxColours = 256;

int BinOf(QRgb c)
{
    // Takes the top 5 bits of each channel, red highest: qRgb(200, 30, 40) gives 25, 3 and 5, so
    // its bin is 25 << 10 | 3 << 5 | 5 = 25701.
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

int Channel(int bin, int channel)
{
    return (bin >> (10 - 5 * channel)) & 31;
}

struct Bin {
    std::uint64_t count = 0;
    std::array<std::uint64_t, 3> sum {};
};

// Bins [begin, end) of the list of used bins.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    int widest = 0; // the channel with the largest extent
    int extent = 0;
};

Box Measure(const std::vector<int>& used, std::size_t begin, std::size_t end)
{
    std::array<int, 3> lo {31, 31, 31};
    std::array<int, 3> hi {0, 0, 0};
    for (std::size_t i = begin; i < end; ++i)
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], Channel(used[i], ch));
            hi[ch] = std::max(hi[ch], Channel(used[i], ch));
        }
    // The extent starts at -1, so a box of one bin gets extent 0 and is never split; only an empty
    // range keeps -1.
    Box box {begin, end, 0, -1};
    for (int ch = 0; ch < 3; ++ch)
        if (hi[ch] - lo[ch] > box.extent) box = Box {begin, end, ch, hi[ch] - lo[ch]};
    return box;
}

} // namespace

IndexedPicture MedianCut(const QImage& rgb)
{
    const int w = rgb.width();
    const int h = rgb.height();
    std::vector<Bin> bins(kBins);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            Bin& b = bins[static_cast<std::size_t>(BinOf(line[x]))];
            ++b.count;
            b.sum[0] += static_cast<std::uint64_t>(qRed(line[x]));
            b.sum[1] += static_cast<std::uint64_t>(qGreen(line[x]));
            b.sum[2] += static_cast<std::uint64_t>(qBlue(line[x]));
        }
    }
    std::vector<int> used;
    for (int i = 0; i < kBins; ++i)
        if (bins[static_cast<std::size_t>(i)].count != 0) used.push_back(i);

    std::vector<Box> boxes;
    if (!used.empty()) boxes.push_back(Measure(used, 0, used.size()));
    while (boxes.size() < kMaxColours) {
        // Split the box that spans the most along one channel, at its median pixel.
        const auto widest = std::max_element(
            boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.extent < b.extent; });
        // Extent 0 means a box of one bin, so when every box is like that there are as many
        // colours as used bins.
        if (widest == boxes.end() || widest->extent <= 0) break;
        const Box box = *widest;
        const auto first = used.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = used.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [&](int a, int b) { return Channel(a, box.widest) < Channel(b, box.widest); });
        std::uint64_t total = 0;
        for (auto it = first; it != last; ++it)
            total += bins[static_cast<std::size_t>(*it)].count;
        std::uint64_t below = 0;
        std::size_t cut = box.begin;
        // Moves the cut while the pixels below stay within half the total: counts 1, 1 and 10 put
        // the cut after two bins, and cut + 1 < end keeps the upper part non-empty.
        while (cut + 1 < box.end && below + bins[static_cast<std::size_t>(used[cut])].count <= total / 2)
            below += bins[static_cast<std::size_t>(used[cut++])].count;
        // Counts 10, 1 and 1 stop at once, so the cut is forced past the first bin to keep the
        // lower part non-empty.
        cut = std::max(cut, box.begin + 1);
        *widest = Measure(used, box.begin, cut);
        boxes.push_back(Measure(used, cut, box.end));
    }

    IndexedPicture result;
    std::vector<std::uint8_t> lookup(kBins, 0);
    for (const Box& box : boxes) {
        std::uint64_t count = 0;
        std::array<std::uint64_t, 3> sum {};
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const Bin& b = bins[static_cast<std::size_t>(used[i])];
            count += b.count;
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += b.sum[ch];
            lookup[static_cast<std::size_t>(used[i])] = static_cast<std::uint8_t>(result.colours.size());
        }
        // count is never 0: each box holds at least one used bin, and each used bin holds a pixel.
        const auto mean = [&](int ch) { return static_cast<int>((sum[ch] + count / 2) / count); };
        result.colours.push_back(qRgb(mean(0), mean(1), mean(2)));
    }
    // An empty picture makes no boxes, and one black entry still gives the writer a palette.
    if (result.colours.empty()) result.colours.push_back(qRgb(0, 0, 0));

    result.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::size_t i = 0;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            result.pixels[i++] = lookup[static_cast<std::size_t>(BinOf(line[x]))];
    }
    return result;
}

} // namespace corvane
