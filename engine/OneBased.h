// Fixed arrays indexed from 1, as hand slots, positions, suits and deck slots are numbered.
#pragma once

#include <array>
#include <cassert>

namespace corvane {

template <class T, int N> struct OneBased {
    std::array<T, N> items {};

    static constexpr int size() { return N; }
    constexpr T& operator[](int i)
    {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr const T& operator[](int i) const
    {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr void fill(const T& v) { items.fill(v); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    constexpr bool operator==(const OneBased&) const = default;
};

} // namespace corvane
