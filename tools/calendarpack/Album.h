// The calendar pack's pictures under their resource names, written as PNG files for corvane-pack.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <string>

namespace calendarart {

class Album {
public:
    void Add(const std::string& name, const QImage& image) { pictures_[name] = image; }
    const std::map<std::string, QImage>& Pictures() const { return pictures_; }

    // "<name>.png" for every picture; false with the reason on the first failure.
    bool Write(const QString& folder, QString& error) const;

private:
    std::map<std::string, QImage> pictures_;
};

// One entry point per family of pictures.
void AddBlankPage(Album& album);
void AddZodiacSigns(Album& album);
void AddEasternAnimals(Album& album);
void AddFlags(Album& album);
void AddHolidayPictures(Album& album);

// Every picture enlarged on one sheet with its name, for people to look at.
QImage ContactSheet(const Album& album);

} // namespace calendarart
