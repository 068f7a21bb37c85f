// corvane-radio-art <stations.txt> <folder> <QelRadio.rad>: draws every picture of the radio pack into
// the folder (one PNG each, for corvane-pack) and writes the shipped station list in code page 1251.
#include <cstdio>
#include <map>
#include <fstream>
#include <set>

#include <QDir>
#include <QGuiApplication>

#include "RadioArt.h"
#include "presentation/radio/rules/StationList.h"
#include "presentation/radio/rules/TRadio.h"
#include "storage/Cp1251.h"
#include "storage/FileBytes.h"
#include "storage/TextLines.h"

int main(int argc, char** argv)
{
    // QFont and QPainter text need a GUI application, so it is made before any picture is drawn.
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: corvane-radio-art <stations.txt> <folder> <QelRadio.rad>\n");
        // A wrong argument count gives 2; a failed read or write gives 1.
        return 2;
    }
    const corvane::storage::FileRead source = corvane::storage::ReadFileBytes(argv[1], 1 << 20);
    if (source.status != corvane::storage::ReadStatus::Read) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The UTF-8 text is turned into code page 1251 and its lines are split and joined again, so
    // the written list has the line form JoinLines makes.
    const std::string list
        = corvane::storage::JoinLines(corvane::storage::SplitLines(corvane::storage::Cp1251FromUtf8(source.bytes)));
    // Any '?' found after converting back is taken as a letter that code page 1251 lacks; the tool
    // stops before writing anything.
    if (corvane::storage::Utf8FromCp1251(list).find('?') != std::string::npos) {
        std::fprintf(stderr, "%s holds a letter code page 1251 lacks\n", argv[1]);
        return 1;
    }

    std::map<std::string, QImage> pictures = radioart::ControlPictures();
    for (const corvane::radio::StationLine& s : corvane::radio::ParseStationList(list))
        if (!s.logo.empty()) pictures[s.logo] = radioart::Logo(QString::fromStdString(s.name));
    pictures[std::string(corvane::radio::kUnknownLogo)] = radioart::Logo(QStringLiteral("Radio"));

    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    // Pictures are written in name order, and the first failure stops the run, so earlier PNGs
    // stay and the station list is not written.
    for (const auto& [name, image] : pictures) {
        const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QString::fromStdString(name) + ".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!corvane::storage::ReplaceFile(argv[3], list)) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
