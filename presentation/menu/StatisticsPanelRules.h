// What the menu's clock and statistics panel show, without a screen: the clock's digits, the panel's
// kind by the minute and its once-a-minute switch, and each kind's value, suffix and hint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "presentation/menu/WorldStatisticsSource.h"

namespace corvane {

// This game's identity with the service: its statistics and its world top-ten table.
inline constexpr int kGameIdentity = 801;

struct Glyph {
    std::string picture;
    int x = 0;
    int y = 0;
    bool operator==(const Glyph&) const = default;
};

// The clock's pictures for a time: the hours' tens only when not 0, the colon in a second's second half.
std::vector<Glyph> ClockGlyphs(int hour, int minute, int millisecond);

// The kind of panel shown in a minute: 1-7.
int PanelKindForMinute(int minute);
// Kind 6 shows the account's points: without an account player kind 7 shows instead.
int ShownPanelKind(int kind, bool accountLoggedIn);

// Switches the panel once a minute, in the minute's first second.
class PanelSwitch {
public:
    // The kind to draw now, or none.
    std::optional<int> Tick(int minute, int second);

private:
    bool latched_ = false;
};

enum class ValueSuffix { None, Kilo, Mega, Giga };

struct CountText {
    std::string digits;
    ValueSuffix suffix = ValueSuffix::None;
    bool operator==(const CountText&) const = default;
};
// A count in at most three digits with a K, M or G suffix above 999.
CountText ShortCount(std::int64_t n);
// Round(100 * x4 / (x3 + x4)), halves to even; 0 when the sum is 0.
std::int64_t DynamicIq(std::int64_t x3, std::int64_t x4);

// Where the characters of a value of n characters stand and how wide each is drawn (0: its own width);
// none for a value too long to draw.
struct DigitRow {
    std::vector<int> xs;
    int width = 0;
};
std::optional<DigitRow> DigitPlaces(std::size_t length);

// What the panel shows for a kind: read once, through the source.
struct PanelContent {
    int kind = 1;
    char colour = 'R'; // the letter of the digit pictures
    std::string icon;
    std::string value = "00";
    ValueSuffix suffix = ValueSuffix::None;
    std::string hint; // UTF-8
};

struct PanelAccount {
    std::string nick; // UTF-8
};

// Reads the kind's value (kind 6 becomes 7 without an account) and words its hint in the language.
PanelContent ReadPanel(
    int kind, WorldStatisticsSource& source, const std::optional<PanelAccount>& account, int language);

} // namespace corvane
