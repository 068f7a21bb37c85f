/*
 * Command-line entry that fills one ImageSet, either with the graphics pack or with every built-in
 * picture family in a set order, then writes it to a folder. It can also save a contact sheet, and
 * it reports the count and the time taken.
 */
#include "Families.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

// Draws every built-in picture into a folder with the .qrc that lists them.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the built-in pictures of Corvane.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where the pictures and images.qrc go.");
    QCommandLineOption sheetOption("contact-sheet", "Also write a sheet of all faces and backs here.", "png");
    parser.addOption(sheetOption);
    QCommandLineOption packOption(
        "graphics-pack", "Draw the pictures of the graphics pack instead of the built-in ones.");
    parser.addOption(packOption);
    parser.process(app);
    // Anything other than exactly one folder argument prints help and exits with code 2.
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);
    const QString folder = parser.positionalArguments().front();

    QElapsedTimer clock;
    clock.start();
    imagegen::ImageSet set;
    // With the pack option the built-in families are not drawn at all.
    if (parser.isSet(packOption)) {
        imagegen::addGraphicsPack(set);
    } else {
        // Each family adds its pictures to the same set in this listed order, before the three
        // families called after the loop.
        for (auto family : {imagegen::addCardFaces, imagegen::addCardBacks, imagegen::addSuitSymbols,
                 imagegen::addBoards, imagegen::addBidBars, imagegen::addResultsPictures, imagegen::addStars, imagegen::addAccountPictures, imagegen::addFlagPictures, imagegen::addHands,
                 imagegen::addFrames, imagegen::addDeckPile, imagegen::addTimers, imagegen::addFelt,
                 imagegen::addTitles, imagegen::addMenuPictures, imagegen::addMenuScreenPictures, imagegen::addIcons,
                 imagegen::addButtonEdges, imagegen::addCursors, imagegen::addDialogPictures, imagegen::addWelcomeAnimation,
                 imagegen::addChatPictures}) {
            family(set);
        }
        // Last: the panel's icons give way to link icons of the same name drawn before them.
        imagegen::addRunners(set);
        imagegen::addMenuClockPictures(set);
        imagegen::addEndGamePictures(set);
    }
    QString error;
    // A failed write prints the set's error and exits with 1, before any contact sheet is drawn.
    if (!set.write(folder, error)) {
        std::fprintf(stderr, "corvane-imagegen: %s\n", qPrintable(error));
        return 1;
    }
    // The contact sheet is drawn from the set only after the folder has been written, and never in
    // pack mode.
    if (parser.isSet(sheetOption) && !parser.isSet(packOption)
        && !imagegen::contactSheet(set).save(parser.value(sheetOption), "PNG")) {
        std::fprintf(stderr, "corvane-imagegen: cannot write the contact sheet\n");
        return 1;
    }
    // The elapsed time covers drawing and writing together, plus the contact sheet when one is
    // asked for.
    std::printf("corvane-imagegen: %zu pictures in %lld ms\n", set.images().size(), qint64(clock.elapsed()));
    return 0;
}
