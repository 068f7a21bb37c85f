// corvane-deck-art <A|B|C|backgrounds> <folder> [--built-in <folder>] [--contact-sheet <png>]: draws the
// pictures of one card or background pack into a folder for corvane-pack; `corvane-deck-art credits` prints
// where the card art comes from.
#include "tools/deckpack/ContactSheet.h"
#include "tools/deckpack/Credits.h"
#include "tools/deckpack/PackArt.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

// The tool exits with 0 on success, 2 on wrong arguments and 1 when drawing or the contact sheet
// fails.
int main(int argc, char** argv)
{
    // A GUI application object is made because the tool paints and saves images through Qt's GUI
    // classes.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the pictures of a pack: A, B, C (QelCards06A/B/C.dll) or backgrounds (QelBackG03.dll)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("pack"), QStringLiteral("A, B, C or backgrounds."));
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the pictures go."));
    const QCommandLineOption builtIn(QStringLiteral("built-in"),
        QStringLiteral("The folder of the built-in pictures (the B pack narrows their backs)."), QStringLiteral("folder"));
    const QCommandLineOption sheet(QStringLiteral("contact-sheet"), QStringLiteral("Also write a sheet to look at."),
        QStringLiteral("png"));
    parser.addOptions({builtIn, sheet});
    // process() handles --help and unknown options itself and ends the program for them.
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // "credits" is accepted only as the single positional argument, and nothing is drawn in that
    // case.
    if (args.size() == 1 && args.at(0) == QStringLiteral("credits")) {
        std::fputs(deckart::CreditsText().toUtf8().constData(), stdout);
        return 0;
    }
    static const QStringList kinds {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("backgrounds")};
    if (args.size() != 2 || !kinds.contains(args.at(0))) {
        std::fprintf(stderr, "corvane-deck-art: expected <A|B|C|backgrounds> <folder>\n");
        return 2;
    }
    deckart::PackArtOptions options;
    // The position in kinds doubles as the PackKind value, so the list has to stay in the enum's
    // order: A, B, C, backgrounds.
    options.kind = deckart::PackKind(kinds.indexOf(args.at(0)));
    options.folder = args.at(1);
    options.builtInFolder = parser.value(builtIn);
    // Pack B narrows the built-in large backs, so it cannot run without their folder.
    if (options.kind == deckart::PackKind::CardsB && options.builtInFolder.isEmpty()) {
        std::fprintf(stderr, "corvane-deck-art: the B pack needs --built-in <folder>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    QString error;
    if (!deckart::WritePackArt(options, error)) {
        std::fprintf(stderr, "corvane-deck-art: %s\n", qPrintable(error));
        return 1;
    }
    // The contact sheet is made only after every picture was written, from the files in the output
    // folder.
    if (parser.isSet(sheet) && !deckart::ContactSheet(options.kind, options.folder).save(parser.value(sheet))) {
        std::fprintf(stderr, "corvane-deck-art: cannot write the contact sheet\n");
        return 1;
    }
    // The time shown covers the drawing and the optional contact sheet.
    std::printf("corvane-deck-art: pack %s drawn in %lld ms\n", qPrintable(args.at(0)), clock.elapsed());
    return 0;
}
