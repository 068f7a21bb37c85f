// One opened pack: the file is checked and mapped, its resources are registered under a root of their
// own while the object lives, and everything is released when it goes out of scope.
#pragma once

#include "presentation/packs/ImageSource.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace corvane {

class PackFile : public ImageSource {
public:
    // An empty path or an unreadable or damaged file leaves the pack closed.
    explicit PackFile(const QString& path);
    ~PackFile() override;

    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;

    bool IsOpen() const { return !root_.isEmpty(); }

    // PNG pictures live under "PNG/<name>", JPEG pictures under "JPEG/<name>".
    QImage Read(ImageKind kind, const QString& name) const override;

    // The resource names of one kind, sorted; empty for a closed pack.
    QStringList Names(ImageKind kind) const;

    // A picture's bytes exactly as stored (a face still with its ellipse inverted); empty when missing.
    QByteArray ReadBytes(ImageKind kind, const QString& name) const;

    // Raw data (the voice's waves) lives under "RAW/<name>"; empty when there is none.
    QByteArray ReadData(const QString& name) const;
    // The names of the raw data, sorted; empty for a closed pack.
    QStringList DataNames() const;

private:
    QString Folder(ImageKind kind) const;

    QFile file_;
    const uchar* bytes_ = nullptr;
    QByteArray copy_; // used when the file cannot be mapped
    QString root_;
};

} // namespace corvane
