#include "words/Listing.h"

#include "words/Words.h"

namespace corvane::words {

std::string Listing(int language)
{
    std::string out;
    for (int n = 1; n <= EntryCount; ++n) {
        const std::string text = ToUtf8(Text(static_cast<W>(n), language));
        out += std::to_string(n);
        out += '\t';
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The pair is one line break; a lone CR or LF would be a fault worth seeing, so it shows too.
            if (text[i] == '\n') {
                out += "\\n";
                if (i + 1 < text.size() && text[i + 1] == '\r') ++i;
            } else if (text[i] == '\r') {
                out += "\\r";
            } else {
                out += text[i];
            }
        }
        out += '\n';
    }
    out += "end";
    return out;
}

} // namespace corvane::words
