// Setting a record's field from a reply's fields when the reply supplies it; a missing field keeps the
// record's placeholder.
#pragma once

#include <string>
#include <vector>

#include "Numbers.h"
#include "ReplyReading.h"

namespace corvane::online {

inline void TakeField(const std::vector<std::string>& fields, std::size_t index, std::string& field)
{
    if (const auto text = FieldAt(fields, index)) field = *text;
}

inline void TakeField(const std::vector<std::string>& fields, std::size_t index, int& field)
{
    if (const auto text = FieldAt(fields, index)) field = ReadInt(*text);
}

inline void TakeField(const std::vector<std::string>& fields, std::size_t index, double& field)
{
    if (const auto text = FieldAt(fields, index)) field = ReadReal(*text);
}

} // namespace corvane::online
