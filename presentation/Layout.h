// The table's geometry: five window modes over a 760 x 500 design space, the card cell, where every
// element of the table and the menu sits in pixels, how a hand spreads and which card is under x.
// Pure arithmetic, no Qt: the window and the tests read the same numbers.
#pragma once

#include <array>

namespace corvane {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

// Rounds to the nearest integer, halves to even.
int RoundEven(double v);

struct ScaleState {
    int mode = 1;
    int clientWidth = kDesignWidth;
    int clientHeight = kDesignHeight;
    double sx = 1.0; // stretches positions
    double sy = 1.0;
    double s = 1.0; // scales sizes

    // Mode 2 fills the work area; its client size is read back from the window.
    static ScaleState ForMode(int mode, int fullWidth = kDesignWidth, int fullHeight = kDesignHeight);

    int PlaceX(int x, int w) const { return RoundEven(sx * x) + RoundEven((sx - s) * w / 2); }
    int PlaceY(int y, int h) const { return RoundEven(sy * y) + RoundEven((sy - s) * h / 2); }
    int Scaled(double n) const { return RoundEven(s * n); }
    // Natural-size pictures (menu pictures, candles, calendar pages) are centred with scale 1.
    int PlaceNaturalX(int x, int w) const { return RoundEven(sx * x) + RoundEven((sx - 1) * w / 2); }
    int PlaceNaturalY(int y, int h) const { return RoundEven(sy * y) + RoundEven((sy - 1) * h / 2); }
};

enum class ImageClass { Small, Medium, Large };

struct CardCell {
    int width = 71;
    int height = 96;
    ImageClass imageClass = ImageClass::Small;

    static CardCell For(const ScaleState& scale, bool wideDeck);
};

// Shifts the upturned card and the played cards right so that narrow cards stay centred.
int DeckOffset(const ScaleState& scale, bool wideDeck);

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const PixelRect&) const = default;
};

// A design rectangle placed for the scale: the centre follows the stretched axes, the size follows s.
PixelRect Place(const ScaleState& scale, int x1, int y1, int x2, int y2);

struct TableGeometry {
    std::array<PixelRect, 3> strips; // hands of positions 1..3 (index p - 1)
    std::array<PixelRect, 3> scoreBoards;
    std::array<PixelRect, 3> bidBars;
    std::array<PixelRect, 3> moveTimers; // server games only
    std::array<PixelRect, 3> playedSpots; // card-sized, relative to the table centre
    PixelRect deck;
    PixelRect tableCentre;
    PixelRect dealCounter;
    PixelRect messageLog;
    PixelRect chatLine;
    PixelRect sendButton;
    PixelRect mainButton; // Button7
    PixelRect secondButton; // Button8
};

TableGeometry LayoutTable(const ScaleState& scale, const CardCell& cell, int deckOffset);

struct MenuGeometry {
    std::array<PixelRect, 5> players; // Button1..Button5
    PixelRect newPlayer; // Button6
    std::array<PixelRect, 3> panels; // Panel1..Panel3
    PixelRect listHeading; // Panel4
    PixelRect topTen; // Button9
    PixelRect history; // BHistory
    PixelRect options; // Button10
    PixelRect mode; // BMode
    PixelRect exit; // Button11
    PixelRect title; // ImTitle
    PixelRect caption; // ImCaption
    PixelRect strap; // ImElite
    std::array<PixelRect, 2> sidePictures;
};

MenuGeometry LayoutMenu(const ScaleState& scale);

inline constexpr int kMaxHandPositions = 36;
using HandPositions = std::array<int, kMaxHandPositions>;

// x positions of count cards spread over [left, right]; side by side when they fit, else overlapping.
HandPositions SpreadHand(int left, int right, int count, int cardWidth);

// Card number 1..count under x (an overlapped card answers only over its visible strip), or 0.
// holds[i - 1] tells whether slot i holds a card.
int CardAtX(const HandPositions& xs, int count, const std::array<bool, 6>& holds, int x, int cardWidth);

// A pixel font height for a style at its size percentage.
int FontHeight(double n, int percent);

} // namespace corvane
