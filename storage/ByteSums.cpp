/*
 * Computes the three byte sums. SumsOf numbers the bytes from 1, so in "abc" the 'b' counts toward
 * even and the 'c' toward third, while += adds one set of sums to another.
 */
#include "ByteSums.h"

namespace corvane::storage {

ByteSums& ByteSums::operator+=(const ByteSums& other)
{
    all += other.all;
    even += other.even;
    third += other.third;
    return *this;
}

ByteSums SumsOf(std::string_view bytes)
{
    ByteSums sums;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast to unsigned char makes bytes above 127 add 128 to 255 instead of negative
        // values.
        const long long b = static_cast<unsigned char>(bytes[i]);
        const std::size_t position = i + 1;
        sums.all += b;
        if (position % 2 == 0) sums.even += b;
        if (position % 3 == 0) sums.third += b;
    }
    return sums;
}

} // namespace corvane::storage
