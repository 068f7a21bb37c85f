/*
 * Parses the "flight" and "move-frames" probe commands into FlightPoint and CardMove values and
 * reports what DrawnSteps and GroupFlight compute from them. Every coordinate goes through
 * Coordinate, which bounds it to ±100000. Every speed goes through Speed, which checks the
 * FlightSpeed range before casting. Bad input throws through Fail, so the flight functions only
 * see checked values.
 */
#include "FlightCommands.h"

#include "ProbeArgs.h"
#include "presentation/sprites/FlightPath.h"

namespace corvane::probe {

namespace {

// Far beyond any window, small enough that no product of two coordinates overflows.
constexpr int kCoordinateLimit = 100000;

int Coordinate(std::string_view word, std::string_view what)
{
    return ParseNumber(word, -kCoordinateLimit, kCoordinateLimit, what);
}

FlightSpeed Speed(std::string_view word)
{
    // The range is checked on the int before the cast, so an out-of-range number fails instead of
    // becoming an unnamed enumerator.
    return static_cast<FlightSpeed>(ParseNumber(word, kSlowestSpeed, kFastestSpeed, "speed"));
}

std::string Flight(const std::vector<std::string_view>& words)
{
    // Five arguments after the command word: x1 y1 x2 y2 speed.
    NeedArgs(words, 5);
    const FlightPoint from {Coordinate(words[1], "x1"), Coordinate(words[2], "y1")};
    const FlightPoint to {Coordinate(words[3], "x2"), Coordinate(words[4], "y2")};
    const auto drawn = DrawnSteps(from, to, Speed(words[5]));
    std::string answer = "drawn=" + std::to_string(drawn.size()) + " path=";
    for (std::size_t i = 0; i < drawn.size(); ++i)
        answer += (i ? " " : "") + std::to_string(drawn[i].x) + "," + std::to_string(drawn[i].y);
    return answer;
}

std::string MoveFrames(const std::vector<std::string_view>& words)
{
    if (words.size() < 2) Fail("move-frames needs a speed");
    const FlightSpeed speed = Speed(words[1]);
    // words[0] and words[1] are the command and the speed, and the rest are cards; the size check
    // above keeps this subtraction from wrapping.
    if (words.size() - 2 > static_cast<std::size_t>(kMaxMovingCards)) Fail("move-frames takes at most 12 cards");
    std::vector<CardMove> cards;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto parts = SplitList(words[i], ',');
        // Each card is one word of four comma-separated numbers, e.g. "0,0,100,50". SplitList
        // keeps empty parts, so "0,,1,2" fails in Coordinate as a missing y1.
        if (parts.size() != 4) Fail("a card is <x1>,<y1>,<x2>,<y2>, not " + Quoted(words[i]));
        cards.push_back({{Coordinate(parts[0], "x1"), Coordinate(parts[1], "y1")},
            {Coordinate(parts[2], "x2"), Coordinate(parts[3], "y2")}});
    }
    return "frames=" + std::to_string(GroupFlight(cards, speed).frames());
}

} // namespace

std::optional<std::string> RunFlightCommand(const std::vector<std::string_view>& words)
{
    if (words.empty()) return std::nullopt;
    if (words[0] == "flight") return Flight(words);
    if (words[0] == "move-frames") return MoveFrames(words);
    return std::nullopt;
}

} // namespace corvane::probe
