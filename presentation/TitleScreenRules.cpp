/*
 * Computes the title screen's animation with no drawing. LetterXs centres the title and lets wide
 * and narrow characters move the letters around them. The palette turns one place every ten ticks,
 * and each letter reads its colour through a fixed index table. The four runners go round a
 * rectangle one pixel per tick.
 */
#include "TitleScreenRules.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr std::array<TitleColour, TitleScreenRules::kPaletteSize> kStartPalette {{
    {128, 0, 0},
    {0, 0, 255},
    {255, 255, 0},
    {0, 128, 0},
    {255, 0, 0},
    {0, 0, 128},
    {255, 128, 64},
    {0, 255, 255},
    {128, 0, 128},
    {0, 255, 0},
}};

// Letter k of the title takes palette entry kLetterColour[k].
constexpr std::array<int, TitleScreenRules::kMaxLetters> kLetterColour {8, 7, 6, 5, 4, 3, 2, 1, 0, 9};

// How a character moves the letters after it, itself and the first letter.
struct LetterShift {
    int later = 0;
    int self = 0;
    int start = 0;
};

// Wide letters push the following letters right and start the title further left. Narrow ones pull
// the following letters left and shift themselves right.
LetterShift ShiftOf(char16_t c)
{
    switch (c) {
    case u'W':
    case u'M':
    case u'\u041C': // М
    case u'\u0416': // Ж
    case u'\u042E': // Ю
        return {8, 0, -5};
    case u'Q':
        return {6, 0, -4};
    case u'I':
    case u'\u00CD': // Í
        return {-12, 3, 6};
    case u'-':
        return {-10, 3, 6};
    default:
        return {};
    }
}

enum class Edge { Top, Bottom, Left, Right };

// Each runner makes the four edge tests in its own order; each test sees the ones before it.
constexpr std::array<std::array<Edge, 4>, TitleScreenRules::kRunners> kEdgeOrder {{
    {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right},
    {Edge::Right, Edge::Bottom, Edge::Top, Edge::Left},
    {Edge::Left, Edge::Bottom, Edge::Top, Edge::Right},
    {Edge::Bottom, Edge::Left, Edge::Top, Edge::Right},
}};

// A test moves the runner only while it is on that edge: right along the top, down the right, left
// along the bottom, up the left.
void Step(RunnerPlace& p, Edge edge)
{
    switch (edge) {
    case Edge::Top:
        if (p.y == TitleScreenRules::kTop) ++p.x;
        break;
    case Edge::Bottom:
        if (p.y == TitleScreenRules::kBottom) --p.x;
        break;
    case Edge::Left:
        if (p.x == TitleScreenRules::kLeft) --p.y;
        break;
    case Edge::Right:
        if (p.x == TitleScreenRules::kRight) ++p.y;
        break;
    }
}

} // namespace

std::vector<int> TitleScreenRules::LetterXs(std::u16string_view title)
{
    title = title.substr(0, std::min<std::size_t>(title.size(), kMaxLetters));
    const int n = static_cast<int>(title.size());
    // Centres 26-pixel cells around x 394. For "WIN", x0 is 342, moved by -5 and +6 to 343. The
    // letters then stand at 343, then 343+26+8+3=380, then 343+52+8-12+0=391.
    int x0 = 381 - 13 * n;
    for (const char16_t c : title)
        x0 += ShiftOf(c).start;
    std::vector<int> xs;
    xs.reserve(title.size());
    int carried = 0;
    for (int i = 0; i < n; ++i) {
        const LetterShift s = ShiftOf(title[static_cast<std::size_t>(i)]);
        xs.push_back(x0 + 26 * i + carried + s.self);
        carried += s.later;
    }
    return xs;
}

TitleColour TitleScreenRules::LetterColour(int letter) const
{
    // An out-of-range letter takes the mapping of the first or last letter.
    const int i = std::clamp(letter, 0, kMaxLetters - 1);
    return palette_[static_cast<std::size_t>(kLetterColour[static_cast<std::size_t>(i)])];
}

void TitleScreenRules::Reset()
{
    palette_ = kStartPalette;
    counter_ = 0;
    runners_ = kStarts;
}

void TitleScreenRules::Tick()
{
    AdvancePalette();
    MoveRunners();
}

void TitleScreenRules::AdvancePalette()
{
    // Counter runs 1 to 10 over the first ten ticks, so the first turn comes on the eleventh tick
    // and then every ten ticks.
    if (counter_ == 10) {
        // Rotating left by one gives every letter the colour its palette entry's successor held.
        std::rotate(palette_.begin(), palette_.begin() + 1, palette_.end());
        counter_ = 0;
    }
    ++counter_;
}

void TitleScreenRules::MoveRunners()
{
    // The order of tests matters at the corners. Runner 0 at (155,68) steps right on Top; by the
    // time it tests Left, x is already 156, so it goes on along the top. The four runners all go
    // clockwise.
    for (std::size_t r = 0; r < runners_.size(); ++r) {
        for (const Edge edge : kEdgeOrder[r])
            Step(runners_[r], edge);
    }
}

} // namespace corvane
