/*
 * Keeps the chat lines and matches the reveal code. Add trims one UTF-8 character at a time until
 * the measure fits, then fills the first free slot or pushes out the oldest line. Key collects the
 * typed characters and compares them as a whole number.
 */
#include "ChatLines.h"

#include <algorithm>

namespace corvane {

ChatColour SeatColour(int seat)
{
    switch (seat) {
    case 1:
        return {128, 0, 0};
    case 2:
        return {0, 0, 128};
    case 3:
        return {0, 128, 0};
    case 4:
        return {128, 128, 0};
    default:
        return {};
    }
}

namespace {

// Takes the last character off, a whole UTF-8 sequence.
void DropLastCharacter(std::string& text)
{
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes have the top bits 10; popping stops after a lead or ASCII byte. For a
        // two-byte é, the second byte goes, the loop continues, the first goes, and it stops.
        if ((byte & 0xC0) != 0x80) return;
    }
}

} // namespace

void ChatLines::Add(int seat, std::string_view text, int limit, const Measure& width)
{
    std::string cut(text);
    int cuts = 0;
    // After twelve cuts the text may still be too wide, and the "..." added after it is never
    // measured.
    while (cuts < kMostCuts && !cut.empty() && width(cut) > limit) {
        DropLastCharacter(cut);
        ++cuts;
    }
    if (cuts > 0) cut += "...";
    const auto free = std::find(lines_.begin(), lines_.end(), std::nullopt);
    if (free != lines_.end()) {
        *free = ChatLine {seat, std::move(cut)};
        return;
    }
    // The rotation moves the oldest line to the back, where it is overwritten, so slots stay
    // oldest first.
    std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
    lines_.back() = ChatLine {seat, std::move(cut)};
}

bool RevealCode::Key(char32_t c)
{
    typed_.push_back(c);
    // Read as a whole number: anything but digits, or too many of them, is no number.
    if (typed_.size() > 9 || !std::all_of(typed_.begin(), typed_.end(), [](char32_t d) { return d >= U'0' && d <= U'9'; }))
        return false;
    long value = 0;
    for (const char32_t d : typed_)
        value = value * 10 + static_cast<long>(d - U'0');
    if (value != kCode) return false;
    revealed_ = !revealed_;
    typed_.clear();
    return true;
}

} // namespace corvane
