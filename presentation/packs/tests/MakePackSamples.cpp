// Writes the folders the sample packs are built from, and the test's stand-in for the built-in pictures:
//   a/         faces of decks 1, 6 and 30 with their symbols (plain, corvane-pack inverts them)
//   b/         back set 9 in all sizes and the narrow built-in-style backs
//   bg/        background 7 in variant 4, both sizes
//   graphics/  the graphics design background
//   builtin/   the built-in faces, symbols, backs, backgrounds and menu pictures, listed in builtin.qrc
#include "presentation/packs/BackNames.h"
#include "presentation/packs/FaceNames.h"
#include "presentation/packs/tests/SampleImages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

using namespace corvane;

namespace {

// Writes each sample picture to root/folder/name.type and collects a resource entry for every
// picture in the builtin folder. It also remembers whether any write failed. Finish must run after
// the last Write, because it writes only the entries gathered up to then.
class SampleWriter {
public:
    explicit SampleWriter(QString root)
        : root_(std::move(root))
    {
    }

    // Each resource entry's alias is the bare name without extension, so the built-in loader finds
    // a picture by name whatever format it was saved in. ok_ stays false once any save fails.
    bool Write(
        const QString& folder, const QString& name, QSize size, bool symbol = false, const char* type = "png")
    {
        QDir().mkpath(root_ + QLatin1Char('/') + folder);
        const QString file = QStringLiteral("%1/%2/%3.%4").arg(root_, folder, name, QLatin1String(type));
        const bool ok = samples::Make(name, size, symbol).save(file, nullptr, 100);
        if (folder == QLatin1String("builtin"))
            builtIn_
                << QStringLiteral("<file alias=\"%1\">builtin/%1.%2</file>").arg(name, QLatin1String(type));
        ok_ = ok_ && ok;
        return ok;
    }

    // For each of the 4 suits it writes 6 small 69x94 faces and 6 large faces, plus a 20x20 and a
    // 40x40 symbol: 56 files per deck. Large faces are 146x198 for wide decks and 126x198 for
    // narrow ones.
    void Faces(const QString& folder, int deck)
    {
        const QSize large = IsWideDeck(deck) ? QSize(146, 198) : QSize(126, 198);
        // Small built-ins are bitmaps in the program; loading by alias must not care.
        const char* small = folder == QLatin1String("builtin") ? "bmp" : "png";
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 1; rank <= 6; ++rank) {
                Write(folder, FaceName(suit, rank, deck, false), QSize(69, 94), false, small);
                Write(folder, FaceName(suit, rank, deck, true), large);
            }
            Write(folder, SymbolName(suit, deck, false), QSize(20, 20), true, small);
            Write(folder, SymbolName(suit, deck, true), QSize(40, 40), true);
        }
    }

    // Upright size by suffix: empty gives 69x94, "U" gives 126x198, anything else 146x198. Turned
    // backs are transposed, and the number of backs comes from BackCount(set).
    void Backs(const QString& folder, int set, const QStringList& suffixes)
    {
        for (const QString& suffix : suffixes) {
            const QSize upright = suffix.isEmpty() ? QSize(69, 94)
                : suffix == "U"                    ? QSize(126, 198)
                                                   : QSize(146, 198);
            for (int back = 1; back <= BackCount(set); ++back) {
                Write(folder, BackName(back, false, set, suffix), upright);
                Write(folder, BackName(back, true, set, suffix), upright.transposed());
            }
        }
    }

    // Returns false if the resource list cannot be opened, otherwise whether every picture was
    // saved.
    bool Finish()
    {
        QFile list(root_ + QStringLiteral("/builtin.qrc"));
        if (!list.open(QIODevice::WriteOnly)) return false;
        QTextStream(&list) << "<RCC><qresource prefix=\"/images\">\n"
                           << builtIn_.join('\n') << "\n</qresource></RCC>\n";
        return ok_;
    }

private:
    QString root_;
    QStringList builtIn_;
    bool ok_ = true;
};

} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QGuiApplication is constructed. An explicit
    // QT_QPA_PLATFORM is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exits with 2 on wrong usage and 1 when any file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pack_samples <folder>\n");
        return 2;
    }
    SampleWriter out(QString::fromLocal8Bit(argv[1]));
    for (const int deck : {1, 6, 30})
        out.Faces(QStringLiteral("a"), deck);
    out.Backs(QStringLiteral("b"), 9, {"", "B", "U"});
    // The narrow "U" backs of set 0 go into the back pack folder. They are what the loader test's
    // narrow deck 30 reads outside mode 1.
    out.Backs(QStringLiteral("b"), 0, {"U"});
    out.Write(QStringLiteral("bg"), QStringLiteral("Fon07B1"), QSize(76, 50), false, "jpg");
    // The "B" pictures are 192x92, unlike any screen size the loader test expects, so the test can
    // see that they were stretched.
    out.Write(QStringLiteral("bg"), QStringLiteral("Fon07B1B"), QSize(192, 92), false, "jpg");
    out.Write(QStringLiteral("graphics"), QStringLiteral("BGLilu"), QSize(160, 100), false, "jpg");
    out.Faces(QStringLiteral("builtin"), 0);
    out.Backs(QStringLiteral("builtin"), 0, {"", "B"});
    out.Write(QStringLiteral("builtin"), QStringLiteral("FonG"), QSize(76, 50), false, "jpg");
    out.Write(QStringLiteral("builtin"), QStringLiteral("FonGB"), QSize(192, 92), false, "jpg");
    out.Write(QStringLiteral("builtin"), QStringLiteral("PngMenu1"), QSize(160, 200));
    out.Write(QStringLiteral("builtin"), QStringLiteral("PngMenu2"), QSize(160, 200));
    if (!out.Finish()) {
        std::fprintf(stderr, "make_pack_samples: could not write the samples\n");
        return 1;
    }
    return 0;
}
