// What the title screen animates, without a screen: where the title's letters stand, the palette that
// runs through them and the four runners going round the outer panel.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane {

struct TitleColour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const TitleColour&) const = default;
};

struct RunnerPlace {
    int x = 0;
    int y = 0;
    bool operator==(const RunnerPlace&) const = default;
};

class TitleScreenRules {
public:
    static constexpr int kPaletteSize = 10;
    static constexpr int kRunners = 4;
    static constexpr int kMaxLetters = 10;
    static constexpr int kLetterTop = 175;
    static constexpr int kLeft = 155;
    static constexpr int kTop = 68;
    static constexpr int kRight = 550;
    static constexpr int kBottom = 362;

    TitleScreenRules() { Reset(); }

    // The left edge of every letter of the title (capitals, at most ten characters; more are cut).
    static std::vector<int> LetterXs(std::u16string_view title);
    // The colour letter i (0-based) is drawn in now.
    TitleColour LetterColour(int letter) const;
    RunnerPlace Runner(int runner) const { return runners_[static_cast<std::size_t>(runner)]; }
    static constexpr std::array<RunnerPlace, kRunners> kStarts {
        {{kLeft, kTop}, {kRight, kTop}, {kLeft, kBottom}, {kRight, kBottom}}};

    // Back to the start: the palette, the tick counter and the runners at their corners.
    void Reset();
    // What follows the drawing of one tick: the palette turns every ten ticks, each runner moves a pixel.
    void Tick();

private:
    void AdvancePalette();
    void MoveRunners();

    std::array<TitleColour, kPaletteSize> palette_ {};
    int counter_ = 0;
    std::array<RunnerPlace, kRunners> runners_ {};
};

} // namespace corvane
