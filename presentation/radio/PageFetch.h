// One HTTP GET from the publisher's web site, waited for on the window thread: the music list and the
// server's station list are read this way at start-up, so the wait is kept short.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::radio {

inline constexpr std::chrono::milliseconds kFetchTimeout {3000};

// The body of site + path ("http://host:port" or "https://host"); none for an empty site, no answer in
// time or any status but 200.
std::optional<std::string> FetchPage(
    std::string_view site, std::string_view path, std::chrono::milliseconds timeout = kFetchTimeout);

} // namespace corvane::radio
