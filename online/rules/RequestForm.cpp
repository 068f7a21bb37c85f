/*
 * Builds a POST body from ordered name=value pairs in one of two forms: joined as they are and
 * then converted from UTF-8 to code page 1251, or with each name and value converted and
 * percent-encoded on its own. FormBody picks the form by kind, and the entries keep the order
 * given.
 */
#include "RequestForm.h"

#include "storage/Cp1251.h"

namespace corvane::online {

namespace {

std::string UrlEncoded(const std::string& cp1251)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : cp1251) {
        const auto byte = static_cast<unsigned char>(ch);
        // Only the RFC 3986 unreserved characters pass unchanged; every other byte, a space and
        // each byte of a non-ASCII letter included, becomes "%" and two uppercase hex digits, e.g.
        // a space becomes "%20" and byte 0xE0 "%E0".
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace

std::string RawBody(const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // The "&" goes only between entries, so an empty list gives an empty body.
        if (!body.empty()) body += '&';
        body += name + "=" + value;
    }
    // Nothing is escaped here: the joined text goes out byte for byte after one conversion of the
    // whole body.
    return storage::Cp1251FromUtf8(body);
}

std::string EncodedBody(const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        // Conversion comes before encoding so the percent codes name code page 1251 bytes, not
        // UTF-8 ones.
        body += UrlEncoded(storage::Cp1251FromUtf8(name)) + "=" + UrlEncoded(storage::Cp1251FromUtf8(value));
    }
    return body;
}

std::string FormBody(FormKind kind, const FormFields& fields)
{
    return kind == FormKind::Raw ? RawBody(fields) : EncodedBody(fields);
}

} // namespace corvane::online
