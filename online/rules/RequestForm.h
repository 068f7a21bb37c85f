// The two request bodies the service reads.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvane::online {

// name=value pairs in the order sent; texts are UTF-8 here.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Which body an operation posts.
enum class FormKind { Raw, Encoded };

// Raw: plain concatenation joined by "&", values as they are, in code page 1251.
std::string RawBody(const FormFields& fields);

// Encoded: each name and value in code page 1251 and URL-encoded, the entries joined by "&".
std::string EncodedBody(const FormFields& fields);

std::string FormBody(FormKind kind, const FormFields& fields);

} // namespace corvane::online
