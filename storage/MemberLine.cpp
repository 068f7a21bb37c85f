/*
 * Converts between a Member and its 59-character line. The line holds the name 1-20, a six-decimal
 * rating 21-30, games 31-37, a space, the score 39-44 and the password 45-59. Writing holds each
 * number within its field, and parsing rejects empty slots and fields that do not read.
 */
#include "MemberLine.h"

#include <algorithm>
#include <cmath>

#include "FixedFields.h"
#include "LocalRating.h"
#include "RatingText.h"
#include "TextLines.h"

namespace corvane::storage {

bool IsEmptySlot(std::string_view line)
{
    // Position 37 is the last games character, which is '#' in the empty line.
    return At(line, 37) == '#';
}

std::string MemberLineText(const Member& m)
{
    const double rating
        = std::isnan(m.rating) ? 0 : std::clamp(m.rating, -kHighestLocalRating, kHighestLocalRating);
    // Games of 12345678 are written as 9999999.
    const int games = std::clamp(m.games, 0, 9'999'999);
    // The lowest score, -99999, still fills exactly six characters.
    const int score = std::clamp(m.cycleScore, -99'999, 999'999);
    return OnOneLine(LeftAligned(m.name, 20)) + SixDecimalText(rating)
        + RightAligned(std::to_string(games), 7) + " " + RightAligned(std::to_string(score), 6)
        + StoredPassword(m.password);
}

std::optional<Member> ParseMemberLine(std::string_view line)
{
    // Only a line of exactly 59 characters with no line break is read.
    if (line.size() != kMemberLineLength || IsEmptySlot(line) || line.find_first_of("\r\n") != line.npos)
        return std::nullopt;
    const auto rating = ParseRating(Field(line, 21, 10));
    const auto games = ParseDecimal(Field(line, 31, 7));
    const auto score = ParseDecimal(Field(line, 39, 6));
    auto password = PasswordOf(Field(line, 45, 15));
    if (!rating || !games || !score || !password) return std::nullopt;
    return Member {std::string(Field(line, 1, 20)), *rating, *games, *score, std::move(*password)};
}

std::string StoredPassword(std::string_view password)
{
    std::string stored;
    for (const char ch : LeftAligned(password, 5))
        stored += std::to_string(static_cast<unsigned char>(ch) + kPasswordOffset);
    return stored;
}

std::optional<std::string> PasswordOf(std::string_view stored)
{
    if (stored.size() != 15 || !AllDigits(stored)) return std::nullopt;
    std::string password;
    for (std::size_t i = 0; i < 15; i += 3) {
        // The dereference cannot fail because all fifteen characters are digits.
        const int code = *ParseDecimal(stored.substr(i, 3)) - kPasswordOffset;
        // Stored "100" decodes to -111 and is rejected.
        if (code < 0 || code > 255) return std::nullopt;
        password += static_cast<char>(code);
    }
    return password;
}

} // namespace corvane::storage
