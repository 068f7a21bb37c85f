#include <cstdio>

#include "RenderCommands.h"

namespace corvane::render {

int Button(const std::vector<std::string>&)
{
    std::fprintf(stderr, "corvane-render button: not built yet\n");
    return 2;
}

} // namespace corvane::render
