#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace imagegen {

enum class FileKind { Png, Bmp, Jpeg, Gif };

struct NamedImage {
    QString name;
    FileKind kind;
    QImage image;
    // An animated GIF's frames (image is the first) and the time each stays.
    std::vector<QImage> frames;
    int frameMs = 0;
};

// Collects the pictures under their resource names and writes them with a .qrc listing.
class ImageSet {
public:
    void add(const QString& name, FileKind kind, const QImage& image);
    // A looping animated GIF of equal-sized frames.
    void addAnimation(const QString& name, const std::vector<QImage>& frames, int frameMs);
    const std::vector<NamedImage>& images() const { return m_images; }
    const QImage& find(const QString& name) const;

    // Writes every picture and "images.qrc" into the folder; false on the first failure.
    bool write(const QString& folder, QString& error) const;

private:
    std::vector<NamedImage> m_images;
};

} // namespace imagegen
