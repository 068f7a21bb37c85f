// How each built-in sound is made, by its resource name.
#pragma once

#include <span>

#include "Wave.h"

namespace corvane::soundgen {

struct Recipe {
    const char* name;
    Wave (*make)();
};

std::span<const Recipe> Recipes();

} // namespace corvane::soundgen
