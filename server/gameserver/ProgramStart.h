// What the game server and its load program both do as they start: read their whole-number options and
// raise the open-file limit for their thousands of connections.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace corvane::gameserver {

// The whole text as a number from min to max, or nothing.
template <typename T>
std::optional<T> Whole(std::string_view text, T min, T max)
{
    T value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// Three connections a table and a little more: the soft limit goes up to the hard one.
void RaiseDescriptorLimit();

} // namespace corvane::gameserver
