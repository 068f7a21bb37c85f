// Numbers as the service writes and reads them.
#pragma once

#include <string>
#include <string_view>

namespace corvane::online {

// A decimal integer field; 0 for anything else (the record keeps its placeholder meaning).
int ReadInt(std::string_view text);

// A real field: spaces, "-" and digits are kept, the first other character becomes the decimal point and
// any later one is dropped; 0 when nothing readable is left.
double ReadReal(std::string_view text);

// A real as sent: plain decimal notation with "."; a magnitude below 0.00001 is sent as 0.
std::string RealText(double value);

} // namespace corvane::online
