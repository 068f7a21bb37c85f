/*
 * Keeps the service's endpoint addresses and turns the settings' stored forms into usable ones.
 * Under builds every address from one base, BuiltIn uses the local base, and WithStored copies a
 * set and overrides the results, statistics and account addresses with any stored value
 * PlainAddress accepts, deriving the pictures folder from the account address. StoredAddress and
 * FromBase64 are standard base64 encoding and decoding over the same alphabet, so a stored form
 * reads back as the address it came from.
 */
#include "ServiceAddresses.h"

namespace corvane::online {

namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool WebAddress(std::string_view text)
{
    const bool scheme = text.starts_with("http://") || text.starts_with("https://");
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) <= ' ' || static_cast<unsigned char>(ch) >= 0x7F) return false;
    // A web address needs an http or https scheme, at least one character after "://", and only
    // printable ASCII with no space or control byte.
    return scheme && text.find("://") + 3 < text.size();
}

std::optional<std::string> FromBase64(std::string_view text)
{
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char ch : text) {
        const std::size_t value = kBase64.find(ch);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        // Each eight collected bits give one byte; fewer than eight bits left at the end are
        // dropped. Example: "QUI=" gives bytes 65 and 66, "AB".
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// The folder of an address, with its closing "/".
std::string FolderOf(const std::string& address)
{
    const std::size_t slash = address.rfind('/');
    const std::size_t scheme = address.find("://");
    // No path slash after the scheme: the address itself is the folder. Otherwise the folder runs
    // up to and including the last "/", so an address ending in "qel/account.php" gives the part
    // ending in "qel/".
    if (slash == std::string::npos || (scheme != std::string::npos && slash < scheme + 3)) return address + "/";
    return address.substr(0, slash + 1);
}

} // namespace

std::optional<std::string> PlainAddress(std::string_view stored)
{
    if (WebAddress(stored)) return std::string(stored);
    const std::optional<std::string> decoded = FromBase64(stored);
    // The plain form is tried first, so an address kept readable is used as it is; decoded text
    // that is not a web address is refused.
    if (decoded && WebAddress(*decoded)) return decoded;
    return std::nullopt;
}

std::string StoredAddress(std::string_view plain)
{
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char ch : plain) {
        bits = (bits << 8) | static_cast<unsigned char>(ch);
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += kBase64[(bits >> count) & 0x3F];
        }
    }
    // Remaining bits are shifted up to fill a last symbol and "=" pads to a multiple of four: "AB"
    // gives "QUI=", which FromBase64 reads back as "AB".
    if (count > 0) out += kBase64[(bits << (6 - count)) & 0x3F];
    while (out.size() % 4 != 0) out += '=';
    return out;
}

ServiceAddresses ServiceAddresses::WithStored(std::string_view worldTopTen, std::string_view statistics,
                                              std::string_view account) const
{
    ServiceAddresses updated = *this;
    if (auto address = PlainAddress(worldTopTen)) updated.results = *address;
    if (auto address = PlainAddress(statistics)) updated.stat = *address;
    if (auto address = PlainAddress(account)) {
        updated.account = *address;
        // The pictures follow the account address into its folder; the chat, tour and config
        // addresses stay as they were.
        updated.pictures = FolderOf(*address) + "pictures/";
    }
    return updated;
}

ServiceAddresses ServiceAddresses::Under(const std::string& base)
{
    std::string root = base;
    while (!root.empty() && root.back() == '/') root.pop_back();
    // Braced in member order (account, results, stat, chat, tour, config, pictures), so adding or
    // reordering a member must keep this list aligned; trailing slashes were trimmed so no path
    // gets a double "/".
    return {root + "/qel/account.php", root + "/qel/results.php", root + "/qel/stat.php", root + "/qel/chat.php",
            root + "/qel/tour.php",    root + "/qel/config.php",  root + "/qel/pictures/"};
}

ServiceAddresses ServiceAddresses::BuiltIn()
{
    return Under(std::string(kBuiltInBase));
}

const std::string& ServiceAddresses::For(Endpoint endpoint) const
{
    switch (endpoint) {
    case Endpoint::Account: return account;
    case Endpoint::Results: return results;
    case Endpoint::Stat: return stat;
    case Endpoint::Chat: return chat;
    case Endpoint::Tour: return tour;
    }
    // Reached only for an endpoint outside the five cases, which falls back to the account
    // address.
    return account;
}

} // namespace corvane::online
