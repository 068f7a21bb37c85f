/*
 * Holds the screen-free rules behind the clock and the statistics panel. ClockGlyphs lays out the
 * clock's pictures. PanelKindForMinute, ShownPanelKind and PanelSwitch decide which of the seven
 * kinds shows and when. ReadPanel reads that kind through a WorldStatisticsSource and fills the
 * PanelContent with help from kKinds, ShortCount and DynamicIq, and DigitPlaces places the value's
 * characters.
 */
#include "StatisticsPanelRules.h"

#include <array>
#include <cmath>

#include "words/Words.h"

namespace corvane {

namespace {

using words::W;

constexpr int kDigitTop = 15;

// Colour letter, icon picture name and hint word of a kind; kKinds lists them in kind order, so
// kind k reads entry k - 1.
struct KindLook {
    char colour;
    const char* icon;
    W hint;
};

constexpr std::array<KindLook, 7> kKinds {{
    {'R', "Windows", W::DynamicIq},
    {'A', "Windows", W::GamesPlayedWithPcWindows},
    {'G', "Windows", W::BestWindowsPlayer},
    {'Y', "Android", W::BestAndroidPlayer},
    {'V', "Account48", W::BestAccountPlayer},
    {'L', "GQels128", W::Qels},
    {'N', "Account48", W::ClubMembersPrefix},
}};

// The world top-ten tables of kinds 3-5: Windows, Android and the account's games.
constexpr std::array<int, 3> kTableOffset {0, 100, 300};

std::string Digits(int n)
{
    return std::string(1, static_cast<char>('0' + n));
}

} // namespace

std::vector<Glyph> ClockGlyphs(int hour, int minute, int millisecond)
{
    std::vector<Glyph> glyphs;
    // At 9:05 this gives GBClock9 at 34, GBClock0 at 61 and GBClock5 at 81, and nothing at 14.
    if (hour / 10 != 0) glyphs.push_back({"GBClock" + Digits(hour / 10), 14, kDigitTop});
    glyphs.push_back({"GBClock" + Digits(hour % 10), 34, kDigitTop});
    glyphs.push_back({"GBClock" + Digits(minute / 10), 61, kDigitTop});
    glyphs.push_back({"GBClock" + Digits(minute % 10), 81, kDigitTop});
    // The colon shows from 501 to 999 ms, so it blinks once a second; at exactly 500 it is off.
    if (millisecond > 500) glyphs.push_back({"GBClockP", 55, 24});
    return glyphs;
}

int PanelKindForMinute(int minute)
{
    // The second modulo keeps negative minutes in range: 35 gives 1, and -1 gives 7.
    return ((minute % 7) + 7) % 7 + 1;
}

int ShownPanelKind(int kind, bool accountLoggedIn)
{
    return kind == 6 && !accountLoggedIn ? 7 : kind;
}

std::optional<int> PanelSwitch::Tick(int minute, int second)
{
    // Any other second clears the latch. So the first call in second 1 returns the kind, later
    // calls in that second return none, and a minute with no call in second 1 does not switch.
    if (second != 1) {
        latched_ = false;
        return std::nullopt;
    }
    if (latched_) return std::nullopt;
    latched_ = true;
    return PanelKindForMinute(minute);
}

CountText ShortCount(std::int64_t n)
{
    // Counts are cut, not rounded: 1,234,567 gives 1 with M, and 999,999 gives 999 with K;
    // negative counts stay whole, such as -12.
    if (n <= 999) return {std::to_string(n), ValueSuffix::None};
    if (n <= 999'999) return {std::to_string(n / 1'000), ValueSuffix::Kilo};
    if (n <= 999'999'999) return {std::to_string(n / 1'000'000), ValueSuffix::Mega};
    return {std::to_string(n / 1'000'000'000), ValueSuffix::Giga};
}

std::int64_t DynamicIq(std::int64_t x3, std::int64_t x4)
{
    const double sum = static_cast<double>(x3) + static_cast<double>(x4);
    if (sum == 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(100.0 * static_cast<double>(x4) / sum));
}

std::optional<DigitRow> DigitPlaces(std::size_t length)
{
    switch (length) {
    case 1:
        return DigitRow {{50}, 0};
    case 2:
        return DigitRow {{38, 58}, 0};
    case 3:
        return DigitRow {{29, 49, 69}, 0};
    case 4:
        // From four characters on, each is squeezed to the given width so the row fits the face.
        return DigitRow {{27, 42, 57, 72}, 15};
    case 5:
        return DigitRow {{28, 40, 52, 64, 76}, 12};
    case 6:
        return DigitRow {{15, 24, 33, 42, 51, 60}, 9};
    default:
        return std::nullopt;
    }
}

PanelContent ReadPanel(
    int kind, WorldStatisticsSource& source, const std::optional<PanelAccount>& account, int language)
{
    PanelContent content;
    // A kind outside 1-7 reads as kind 1 before the account swap.
    content.kind = ShownPanelKind(kind < 1 || kind > 7 ? 1 : kind, account.has_value());
    const KindLook& look = kKinds[static_cast<std::size_t>(content.kind - 1)];
    content.colour = look.colour;
    content.icon = look.icon;
    content.hint = words::ToUtf8(words::Text(look.hint, language));
    switch (content.kind) {
    case 1:
    case 2: {
        // Kind 1 rates StatX values 2 and 3 with DynamicIq; kind 2 shortens value 0.
        const auto stat = source.StatX(kGameIdentity);
        if (!stat) {
            content.hint += ": NO CONNECT";
            break;
        }
        if (content.kind == 1) {
            content.value = std::to_string(DynamicIq((*stat)[2], (*stat)[3]));
        } else {
            const CountText count = ShortCount((*stat)[0]);
            content.value = count.digits;
            content.suffix = count.suffix;
        }
        break;
    }
    case 3:
    case 4:
    case 5: {
        const auto table = source.TopTen(kGameIdentity + kTableOffset[static_cast<std::size_t>(content.kind - 3)]);
        if (!table) {
            content.hint += "NO CONNECT";
        } else if (table->empty() || table->front().nick == "#") {
            content.hint += words::ToUtf8(words::Text(W::No, language));
        } else {
            content.value = std::to_string(table->front().score);
            content.hint += table->front().nick;
        }
        break;
    }
    case 6: {
        // account holds a value here, because ShownPanelKind turns kind 6 into 7 without one.
        const auto points = source.Points(account->nick);
        if (!points)
            content.hint += ": NO CONNECT";
        else
            content.value = std::to_string(*points);
        break;
    }
    default: {
        const auto counter = source.Counter();
        if (!counter)
            content.hint += " NO CONNECT";
        else
            content.value = std::to_string(*counter);
        break;
    }
    }
    return content;
}

} // namespace corvane
