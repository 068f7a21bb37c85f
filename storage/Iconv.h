// An owned iconv conversion descriptor between two encodings.
#pragma once

#include <iconv.h>
#include <string>
#include <string_view>

namespace corvane::storage {

class Iconv {
public:
    Iconv(const char* to, const char* from);
    ~Iconv();
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts the whole input; each input sequence that cannot be converted is skipped
    // (`skipOnError` bytes, or one whole UTF-8 sequence when it is 0) and written as "?".
    std::string Convert(std::string_view input, std::size_t skipOnError) const;

private:
    iconv_t handle_;
};

} // namespace corvane::storage
