/*
 * Turns a window mode into scale factors and then into pixel rectangles for the table, the menu
 * and the cards, all measured from the 760 x 500 design space. ScaleState::ForMode comes first:
 * CardCell::For and DeckOffset read its result, LayoutTable combines all three, and LayoutMenu
 * needs only the scale. Positions follow the stretched axes sx and sy, sizes follow the uniform s,
 * and every pixel value passes through RoundEven. SpreadHand gives the x of each card in a hand,
 * and CardAtX maps a mouse x back onto those positions.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>

namespace corvane {

// For example 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
int RoundEven(double v)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(v));
}

ScaleState ScaleState::ForMode(int mode, int fullWidth, int fullHeight)
{
    ScaleState st;
    st.mode = mode;
    double f = 1.0;
    // Mode 2 keeps the axes separate and takes the smaller factor for sizes: a 1000 x 500 work
    // area gives sx 1.316, sy 1.0 and s 1.0.
    switch (mode) {
    case 2:
        st.clientWidth = fullWidth;
        st.clientHeight = fullHeight;
        st.sx = static_cast<double>(fullWidth) / kDesignWidth;
        st.sy = static_cast<double>(fullHeight) / kDesignHeight;
        st.s = std::min(st.sx, st.sy);
        return st;
    case 3:
        f = 1.3;
        st.clientWidth = 990;
        st.clientHeight = 650;
        break;
    case 4:
        f = 1.7;
        st.clientWidth = 1290;
        st.clientHeight = 850;
        break;
    case 5:
        f = 2.0;
        st.clientWidth = 1520;
        st.clientHeight = 1000;
        break;
    // Any other mode falls back to mode 1 at the design size, with all factors 1.
    default:
        st.mode = 1;
        break;
    }
    // Modes 3 to 5 scale both axes and all sizes by the same fixed factor.
    st.sx = st.sy = st.s = f;
    return st;
}

CardCell CardCell::For(const ScaleState& scale, bool wideDeck)
{
    // Below s 1.3 the cell keeps the small image's natural 71 x 96 whatever the deck. From 1.3 up
    // to 2.0 it is scaled, so s 1.7 gives 121 x 163 for a wide deck and 104 x 163 for a narrow
    // one. At 2.0 and above the large images' fixed sizes apply.
    if (scale.s < 1.3) return CardCell {71, 96, ImageClass::Small};
    if (scale.s < 2.0)
        return CardCell {
            RoundEven((wideDeck ? 71 : 61) * scale.s), RoundEven(96 * scale.s), ImageClass::Medium};
    return CardCell {wideDeck ? 146 : 126, 198, ImageClass::Large};
}

int DeckOffset(const ScaleState& scale, bool wideDeck)
{
    // The 5 is in design units; LayoutTable scales it by s.
    return wideDeck || scale.mode == 1 ? 0 : 5;
}

PixelRect Place(const ScaleState& scale, int x1, int y1, int x2, int y2)
{
    // With sx 1.316 and s 1.0, a box from x 43 to 198 is 155 wide, so its left is 57 + 24 = 81 and
    // its centre lands on the stretched design centre.
    return PixelRect {
        scale.PlaceX(x1, x2 - x1), scale.PlaceY(y1, y2 - y1), scale.Scaled(x2 - x1), scale.Scaled(y2 - y1)};
}

namespace {

struct Span {
    int x1, x2, y;
};
struct Box {
    int x1, y1, x2, y2;
};

// Design x range and top y of the three hand strips, in position order.
constexpr std::array<Span, 3> kStrips {{{20, 310, 10}, {450, 740, 10}, {190, 570, 395}}};
constexpr std::array<Box, 3> kScoreBoards {{{43, 140, 198, 235}, {563, 140, 718, 235}, {43, 270, 198, 365}}};
constexpr std::array<Box, 3> kBidBars {{{85, 115, 245, 135}, {510, 115, 670, 135}, {300, 370, 460, 390}}};
// Played-card offsets from the table centre in design units, x then y.
constexpr std::array<std::array<int, 2>, 3> kPlayedSpots {{{85, 0}, {204, 0}, {145, 100}}};

PixelRect PlaceBox(const ScaleState& sc, const Box& b)
{
    return Place(sc, b.x1, b.y1, b.x2, b.y2);
}
PixelRect PlaceSized(const ScaleState& sc, int x, int y, int w, int h)
{
    return Place(sc, x, y, x + w, y + h);
}

} // namespace

TableGeometry LayoutTable(const ScaleState& sc, const CardCell& cell, int deckOffset)
{
    TableGeometry g;
    for (int i = 0; i < 3; ++i) {
        const Span& st = kStrips[i];
        // A strip is one card high; its design height of 96 only centres it.
        g.strips[i] = PixelRect {
            sc.PlaceX(st.x1, st.x2 - st.x1), sc.PlaceY(st.y, 96), sc.Scaled(st.x2 - st.x1), cell.height};
        g.scoreBoards[i] = PlaceBox(sc, kScoreBoards[i]);
        g.bidBars[i] = PlaceBox(sc, kBidBars[i]);
        const PixelRect& bar = g.bidBars[i];
        // The move timer is a square as tall as the bid bar, 10 scaled pixels to the bar's right.
        g.moveTimers[i] = PixelRect {bar.right() + sc.Scaled(10), bar.top, bar.height, bar.height};
        // Played spots are scaled by s alone, not stretched, because they are offsets inside the
        // table centre. The spot and the deck shift are rounded separately.
        g.playedSpots[i] = PixelRect {sc.Scaled(kPlayedSpots[i][0]) + sc.Scaled(deckOffset),
            sc.Scaled(kPlayedSpots[i][1]), cell.width, cell.height};
    }
    g.deck = PlaceSized(sc, 330, 1, 100, 170);
    g.tableCentre = PlaceSized(sc, 200, 170, 360, 200);
    g.dealCounter = PlaceSized(sc, 575, 238, 130, 90);
    g.messageLog = PlaceSized(sc, 55, 373, 130, 90);

    const PixelRect& log = g.messageLog;
    // The chat line is centred against the 35-high send button. At s 1 the gap is (35 - 20) / 2 =
    // 7.5, which rounds to 8. Its width leaves room for the button.
    g.chatLine
        = PixelRect {log.left, log.bottom() + sc.Scaled(1) + RoundEven((sc.Scaled(35) - sc.Scaled(20)) / 2.0),
            log.width - sc.Scaled(36), sc.Scaled(20)};
    g.sendButton
        = PixelRect {log.right() - sc.Scaled(35), log.bottom() + sc.Scaled(1), sc.Scaled(35), sc.Scaled(35)};

    // These two buttons stretch their left edge and width with sx instead of being centred. The
    // second starts 30 design units lower on the stretched y axis.
    const int buttonLeft = RoundEven(sc.sx * 551);
    const int buttonWidth = RoundEven(sc.sx * 180);
    g.mainButton = PixelRect {buttonLeft, RoundEven(sc.sy * 330), buttonWidth, sc.Scaled(30)};
    g.secondButton = PixelRect {buttonLeft, RoundEven(sc.sy * 330 + sc.sy * 30), buttonWidth, sc.Scaled(30)};
    return g;
}

MenuGeometry LayoutMenu(const ScaleState& sc)
{
    MenuGeometry m;
    // Every row is h high, and the lambdas stretch both positions and widths, so only heights
    // follow s.
    const int h = RoundEven(sc.s * 30);
    const auto x = [&](double v) { return RoundEven(sc.sx * v); };
    const auto y = [&](double v) { return RoundEven(sc.sy * v); };
    for (int k = 0; k < 5; ++k)
        m.players[k] = PixelRect {x(180), y(265) + k * h, x(400), h};
    // The new-player button sits under the fifth slot with a gap of 10 scaled pixels.
    m.newPlayer = PixelRect {x(280), y(265) + 5 * h + sc.Scaled(10), x(200), h};
    for (int k = 0; k < 3; ++k)
        m.panels[k] = PixelRect {x(230), y(90) + k * h, x(300), h};
    // The heading sits one row plus 10 scaled pixels above the first slot. The title further down
    // covers the three panel rows and starts 5 scaled pixels above them.
    m.listHeading = PixelRect {x(180), y(265) - h - sc.Scaled(10), x(400), h};
    m.topTen = PixelRect {x(40), y(225), x(100), h};
    m.history = PixelRect {x(40), y(255), x(100), h};
    m.options = PixelRect {x(620), y(225), x(100), h};
    m.mode = PixelRect {x(620), y(255), x(100), h};
    m.exit = PixelRect {x(330), y(465), x(100), h};
    m.title = PixelRect {x(230), y(90) - sc.Scaled(5), x(300), 3 * h};
    m.caption = PixelRect {sc.PlaceX(180, 400), sc.PlaceY(12, 70), sc.Scaled(400), sc.Scaled(70)};
    m.strap = PixelRect {sc.PlaceX(205, 350), sc.PlaceY(183, 40), sc.Scaled(350), sc.Scaled(40)};
    // The side pictures keep their natural 160 x 200; only their place is stretched.
    m.sidePictures[0] = PixelRect {sc.PlaceNaturalX(7, 160), sc.PlaceNaturalY(290, 200), 160, 200};
    m.sidePictures[1] = PixelRect {sc.PlaceNaturalX(592, 160), sc.PlaceNaturalY(290, 200), 160, 200};
    return m;
}

HandPositions SpreadHand(int left, int right, int count, int cardWidth)
{
    HandPositions xs {};
    // With no cards, every position stays 0.
    if (count <= 0) return xs;
    count = std::min(count, kMaxHandPositions);
    const double w = right - left;
    const int step = cardWidth + 3;
    // Cards fit side by side when the card width plus a 3-pixel gap fits count times, and they are
    // then centred. A strip from 20 to 310 with three 71-wide cards gives step 74 and centre 165,
    // so x = 54, 128, 202.
    if (step <= w / count) {
        const int centre = left + RoundEven(w / 2);
        for (int i = 1; i <= count; ++i)
            xs[i - 1] = RoundEven(centre - step * count / 2.0 + (i - 1) * step);
        return xs;
    }
    if (count == 1) {
        // One card wider than its strip: no overlap to share out.
        xs[0] = left;
        return xs;
    }
    // Otherwise the pitch shrinks so that the last card ends inside the strip. Ten 71-wide cards
    // on 290 pixels give t = trunc(29 - 45 / 9) = 24, so x runs 20, 44, ... 236 and the last card
    // ends at 307.
    const int t = static_cast<int>(std::trunc(w / count - (step - w / count) / (count - 1)));
    for (int i = 1; i <= count; ++i)
        xs[i - 1] = left + (i - 1) * t;
    return xs;
}

int CardAtX(const HandPositions& xs, int count, const std::array<bool, 6>& holds, int x, int cardWidth)
{
    count = std::min(count, kMaxHandPositions);
    // Slots past the sixth have no entry in holds and count as held.
    const auto held = [&](int i) { return i > 6 || holds[i - 1]; };
    // The last card lies on top and is wholly visible, so it is tested first and answers over its
    // full width. The cards below it answer only up to the next card's x, searched from the top of
    // the pile down.
    if (count >= 1 && held(count) && xs[count - 1] <= x && x <= xs[count - 1] + cardWidth - 1) return count;
    for (int i = count - 1; i >= 1; --i)
        if (held(i) && xs[i - 1] <= x && x <= xs[i] - 1) return i;
    return 0;
}

int FontHeight(double n, int percent)
{
    // For example n 20 at 110 percent gives 22.
    return RoundEven(n * percent / 100.0);
}

} // namespace corvane
