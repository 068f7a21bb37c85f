// A throw-away program folder with fresh player lists, for tests, benches and screenshots.
#pragma once

#include <filesystem>
#include <string>

#include "presentation/TForm1.h"

namespace corvane {

class ScratchProgram {
public:
    // A new folder in the temporary folder, named by tag and process; removed again on destruction.
    explicit ScratchProgram(const std::string& tag);
    ~ScratchProgram();
    ScratchProgram(const ScratchProgram&) = delete;
    ScratchProgram& operator=(const ScratchProgram&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The main window's options for a program living here; packs are looked for here only, and the
    // radio's own files are kept here too.
    TForm1::Options Options() const;

private:
    std::filesystem::path path_;
};

} // namespace corvane
