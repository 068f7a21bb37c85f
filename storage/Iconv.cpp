#include "Iconv.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace corvane::storage {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`; 1 for a malformed one,
// so that an unknown character gives one "?" and a broken byte gives one "?" too.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return length;
}

} // namespace

Iconv::Iconv(const char* to, const char* from)
    : handle_(iconv_open(to, from))
{
    // Both encodings are fixed by the program: a missing one is a broken installation.
    if (handle_ == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
}

Iconv::~Iconv()
{
    iconv_close(handle_);
}

std::string Iconv::Convert(std::string_view input, std::size_t skipOnError) const
{
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = iconv(handle_, &in, &inLeft, &to, &toLeft);
        out.append(buffer, to);
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: a sequence the target lacks, a malformed or a cut-off one.
        const std::size_t skip
            = std::min(skipOnError ? skipOnError : Utf8SequenceLength(std::string_view(in, inLeft)), inLeft);
        in += skip;
        inLeft -= skip;
        out += '?';
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

} // namespace corvane::storage
