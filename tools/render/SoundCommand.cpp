#include <cstdio>

#include "RenderCommands.h"

namespace corvane::render {

int SoundFile(const std::vector<std::string>&)
{
    std::fprintf(stderr, "corvane-render sound: not built yet\n");
    return 2;
}

} // namespace corvane::render
