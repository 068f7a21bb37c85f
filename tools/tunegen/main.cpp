// corvane-tunegen <file>: writes the built-in tune "MidiSong" as a Standard MIDI File.
#include <cstdio>
#include <fstream>

#include "Tune.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-tunegen <file.mid>\n");
        // Exit status 2 is for wrong usage and 1 for a file that cannot be written.
        return 2;
    }
    const std::vector<std::uint8_t> song = corvane::tune::ComposeMidiSong();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(song.data()), static_cast<std::streamsize>(song.size()));
    // Closing first flushes the buffer, so a failed write shows in the stream state tested next; a
    // failed open leaves it failed too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "corvane-tunegen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
