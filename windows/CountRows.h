// The seven rows of the general count window: caption entry and value, in the order shown.
#pragma once

#include <array>
#include <string>

#include "storage/GeneralCount.h"
#include "words/Entries.h"

namespace corvane::windows {

struct CountRow {
    words::W caption;
    std::string value;
};

std::array<CountRow, 7> CountRows(const storage::TCount& count);

} // namespace corvane::windows
