// Builds one pack file from a folder of pictures by running Qt's resource compiler.
#pragma once

#include <QString>

namespace corvane {

struct PackBuildOptions {
    QString folder;
    QString outFile;
    QString rcc; // the resource compiler to run
    bool invertFaces = false; // store PNG faces with their ellipse inverted, as the loader expects
};

// Writes the pack; false with a message when anything fails, leaving no pack behind.
bool BuildPack(const PackBuildOptions& options, QString& error);

} // namespace corvane
