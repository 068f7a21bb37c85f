// corvane-pack: builds an image pack from a folder of named pictures.
#include "tools/pack/PackBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>

namespace {

// Qt's own tool folder first, then the compiler this program was built with.
QString DefaultCompiler()
{
    const QString beside = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral(CORVANE_RCC);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds a pack: <name>.png files become PNG resources, <name>.jpg and <name>.jpeg JPEG resources."));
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
