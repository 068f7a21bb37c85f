// The three check sums that protect the player lists and the history files.
#pragma once

#include <string_view>

namespace corvane::storage {

struct ByteSums {
    long long all = 0; // every byte
    long long even = 0; // bytes at the even positions 2, 4, ...
    long long third = 0; // bytes at the positions divisible by three

    ByteSums& operator+=(const ByteSums& other);
    bool operator==(const ByteSums&) const = default;
};

// The sums of `bytes`, numbering them from 1.
ByteSums SumsOf(std::string_view bytes);

} // namespace corvane::storage
