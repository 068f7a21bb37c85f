// corvane-soundgen: makes every built-in sound as a wave file and the resource list that compiles them
// in as ":/sounds/<name>".
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Recipes.h"

using namespace corvane::soundgen;

namespace {

// Every sound at one loudness, so none jumps out of the others.
constexpr double kLevel = 0.12; // RMS, about -18 dBFS

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-soundgen <out-folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream qrc(folder / "sounds.qrc", std::ios::trunc);
    qrc << "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (const Recipe& recipe : Recipes()) {
        Wave wave = recipe.make();
        LevelTo(wave, kLevel);
        const std::string file = std::string(recipe.name) + ".wav";
        if (!WriteWave(wave, (folder / file).string())) {
            std::fprintf(stderr, "corvane-soundgen: cannot write %s\n", (folder / file).c_str());
            return 1;
        }
        qrc << "    <file alias=\"" << recipe.name << "\">" << file << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    return qrc.flush() ? 0 : 1;
}
