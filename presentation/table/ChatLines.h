// The chat panel's rules: the last four lines, each cut to the panel's width, in the colour of the seat
// that wrote it. Plain C++; texts are UTF-8 and the panel measures them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct ChatLine {
    int seat = 1; // 1-4, the colour
    std::string text;
    bool operator==(const ChatLine&) const = default;
};

struct ChatColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const ChatColour&) const = default;
};

// Seat 1 maroon, 2 navy, 3 green, 4 olive; anything else black.
ChatColour SeatColour(int seat);

class ChatLines {
public:
    static constexpr int kLines = 4;
    static constexpr int kWidthLimit = 85; // layout units, scaled by the table
    static constexpr int kMostCuts = 12;
    using Measure = std::function<int(std::string_view utf8)>;

    // Adds a line, cut to limit (pixels) as measured: at most twelve characters come off its end, and
    // "..." marks a cut. The oldest line goes when all four are in use.
    void Add(int seat, std::string_view text, int limit, const Measure& width);
    void Clear() { lines_ = {}; }
    const std::array<std::optional<ChatLine>, kLines>& lines() const { return lines_; }

private:
    std::array<std::optional<ChatLine>, kLines> lines_ {};
};

// The hidden reveal code, typed while the send button has focus: toggles the opponents' open hands.
class RevealCode {
public:
    static constexpr long kCode = 71948;
    // The button gained or lost focus: what was typed is forgotten.
    void FocusChanged() { typed_.clear(); }
    // One typed character; true when it completed the code and the flag was toggled.
    bool Key(char32_t c);
    void NewGame() { typed_.clear(), revealed_ = false; }
    bool revealed() const { return revealed_; }

private:
    std::u32string typed_;
    bool revealed_ = false;
};

} // namespace corvane
