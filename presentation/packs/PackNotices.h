// What the image loader tells the user about: the attention window implements it.
#pragma once

#include <QString>

namespace corvane {

class PackNotices {
public:
    virtual ~PackNotices() = default;

    // A pack file could not be found or opened (a damaged or incomplete pack counts as missing).
    virtual void MissingPack(const QString& fileName) = 0;

    // A built-in picture is absent from the program; a blank stands in for it.
    virtual void MissingImage(const QString& name) = 0;
};

} // namespace corvane
