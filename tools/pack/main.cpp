// corvane-pack: builds an image pack from a folder of named pictures, lists what a pack holds or writes out
// one of its resources.
#include "presentation/packs/PackFile.h"
#include "tools/pack/PackBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

// Qt's own tool folder first, then the compiler this program was built with.
QString DefaultCompiler()
{
    const QString beside = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral(CORVANE_RCC);
}

// `list <pack>`: every resource name of the pack, one a line, PNG pictures first, raw data last; 1 for a pack that
// cannot be opened.
int List(const QString& path)
{
    const corvane::PackFile pack(path);
    if (!pack.IsOpen()) {
        std::fprintf(stderr, "corvane-pack: %s is not a readable pack\n", qPrintable(path));
        return 1;
    }
    QStringList names;
    for (const corvane::ImageKind kind : {corvane::ImageKind::Png, corvane::ImageKind::Jpeg})
        names += pack.Names(kind);
    names += pack.DataNames();
    for (const QString& name : names)
        std::printf("%s\n", qPrintable(name));
    return 0;
}

// `extract <pack> <name> --out <file>`: one resource's bytes as the pack stores them (PNG, JPEG or raw data);
// 1 for a pack that cannot be opened, a name it lacks or a file that cannot be written.
int Extract(const QString& path, const QString& name, const QString& outFile)
{
    const corvane::PackFile pack(path);
    if (!pack.IsOpen()) {
        std::fprintf(stderr, "corvane-pack: %s is not a readable pack\n", qPrintable(path));
        return 1;
    }
    QByteArray bytes = pack.ReadBytes(corvane::ImageKind::Png, name);
    if (bytes.isEmpty()) bytes = pack.ReadBytes(corvane::ImageKind::Jpeg, name);
    if (bytes.isEmpty()) bytes = pack.ReadData(name);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "corvane-pack: %s holds no %s\n", qPrintable(path), qPrintable(name));
        return 1;
    }
    QSaveFile out(outFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "corvane-pack: cannot write %s\n", qPrintable(outFile));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 2 && arguments.at(1) == QStringLiteral("list")) {
        if (arguments.size() != 3) {
            std::fprintf(stderr, "corvane-pack: usage: corvane-pack list <pack>\n");
            return 2;
        }
        return List(arguments.at(2));
    }
    if (arguments.size() >= 2 && arguments.at(1) == QStringLiteral("extract")) {
        if (arguments.size() != 6 || arguments.at(4) != QStringLiteral("--out")) {
            std::fprintf(stderr, "corvane-pack: usage: corvane-pack extract <pack> <name> --out <file>\n");
            return 2;
        }
        return Extract(arguments.at(2), arguments.at(3), arguments.at(5));
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds a pack: <name>.png files become PNG resources, <name>.jpg and <name>.jpeg JPEG resources.\n"
        "corvane-pack list <pack> prints the resource names of a pack, one a line.\n"
        "corvane-pack extract <pack> <name> --out <file> writes one resource's bytes as stored."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder of pictures."));
    parser.addPositionalArgument(QStringLiteral("out-file"), QStringLiteral("The pack to write."));
    const QCommandLineOption invert(QStringLiteral("invert-faces"),
        QStringLiteral("Store PNG card faces with their inner ellipse inverted."));
    const QCommandLineOption rcc(QStringLiteral("rcc"), QStringLiteral("Qt's resource compiler to run."),
        QStringLiteral("path"), DefaultCompiler());
    parser.addOptions({invert, rcc});
    const bool parsed = parser.parse(app.arguments());
    if (parsed && parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parsed || parser.positionalArguments().size() != 2) {
        const QString why = parser.errorText().isEmpty() ? QStringLiteral("expected <folder> <out-file>")
                                                         : parser.errorText();
        std::fprintf(stderr, "corvane-pack: %s\n%s", qPrintable(why), qPrintable(parser.helpText()));
        return 2;
    }
    corvane::PackBuildOptions options;
    options.folder = parser.positionalArguments().at(0);
    options.outFile = parser.positionalArguments().at(1);
    options.rcc = parser.value(rcc);
    options.invertFaces = parser.isSet(invert);
    QString error;
    if (!corvane::BuildPack(options, error)) {
        std::fprintf(stderr, "corvane-pack: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
