/*
 * Performs one blocking GET with cpp-httplib, following redirects, with the timeout applied to
 * connecting, reading and writing each, and returns the body only for a final status of 200.
 */
#include "PageFetch.h"

#include <httplib.h>

namespace corvane::radio {

std::optional<std::string> FetchPage(std::string_view site, std::string_view path, std::chrono::milliseconds timeout)
{
    if (site.empty()) return std::nullopt;
    httplib::Client client {std::string(site)};
    if (!client.is_valid()) return std::nullopt;
    // The timeout splits into whole seconds and the remaining microseconds: 3000 ms gives 3 s and
    // 0 µs, and 1500 ms gives 1 s and 500000 µs.
    const auto seconds = static_cast<time_t>(timeout.count() / 1000);
    const auto micros = static_cast<time_t>((timeout.count() % 1000) * 1000);
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    client.set_follow_location(true);
    const httplib::Result result = client.Get(std::string(path));
    if (!result || result->status != 200) return std::nullopt;
    return result->body;
}

} // namespace corvane::radio
