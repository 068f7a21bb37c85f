// corvane-lists: writes fresh, valid player lists "Corvix.clb" and "Corvix.net" into a folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "storage/PlayerListFile.h"

// Command-line entry point that writes the two fresh player list files into the given folder
// through WriteFreshList, using the optional label or "std". It exits with 2 on a wrong argument
// count, with 1 at the first file that fails (later files are not tried), and with 0 otherwise.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: corvane-lists <folder> [distribution label, 3 characters]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string label = argc == 3 ? argv[2] : "std";
    for (const char* name : {"Corvix.clb", "Corvix.net"}) {
        if (!corvane::storage::WriteFreshList(folder / name, label)) {
            std::fprintf(stderr, "corvane-lists: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
