// A member line of a player list: name, rating, games, cycle score and the stored password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::storage {

inline constexpr std::size_t kMemberLineLength = 59;
inline constexpr std::string_view kEmptyMemberLine
    = "##################################### #####################";

// Where a field stands in a member line.
struct LineField {
    std::size_t offset;
    std::size_t width;
};
inline constexpr LineField kNameField {0, 20};
inline constexpr LineField kPasswordField {44, 15}; // the stored form: three digits a byte

// The offset added to each password byte, which keeps every code in three digits.
inline constexpr int kPasswordOffset = 211;

// One member, texts in code page 1251.
struct Member {
    std::string name; // up to 20 characters
    double rating = 0;
    int games = 0;
    int cycleScore = 0;
    std::string password; // up to 5 characters

    bool operator==(const Member&) const = default;
};

// A slot is empty when position 37 holds "#".
bool IsEmptySlot(std::string_view line);

// The 59 characters of the member; each number is held within what its field can show.
std::string MemberLineText(const Member& member);

// The member of a line; nullopt for an empty slot or a line whose fields do not read.
std::optional<Member> ParseMemberLine(std::string_view line);

// The password padded with spaces to five bytes, each byte as three digits of its code + the offset.
std::string StoredPassword(std::string_view password);

// The five bytes of a stored password; nullopt when the field is not fifteen digits of valid codes.
std::optional<std::string> PasswordOf(std::string_view stored);

} // namespace corvane::storage
