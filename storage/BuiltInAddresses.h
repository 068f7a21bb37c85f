// The service addresses the program carries, in their enciphered form; the online service supplies
// the cipher and may replace these values.
#pragma once

#include <string_view>

namespace corvane::storage {

inline constexpr std::string_view kBuiltInWorldTopTenAddress = "Q29ydmFuZS1Ub3BUZW4tUGxhY2Vob2xkZXI=";
inline constexpr std::string_view kBuiltInStatisticsAddress = "Q29ydmFuZS1TdGF0aXN0aWNzLVBsYWNlaG9sZGVy";
inline constexpr std::string_view kBuiltInAccountAddress = "Q29ydmFuZS1BY2NvdW50LVBsYWNlaG9sZGVy";

} // namespace corvane::storage
