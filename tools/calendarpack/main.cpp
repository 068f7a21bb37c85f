// corvane-calendar-art <folder> [--contact-sheet <png>]: draws every picture of the calendar pack.
#include "Album.h"

#include "presentation/calendar/rules/CalendarPictures.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

// Exactly one positional argument, the output folder, is required; with none or several, showHelp
// prints the usage text and ends the process with exit code 2.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the pictures of the calendar pack QelCalendar01.dll.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where the pictures go, one PNG file each.");
    const QCommandLineOption sheetOption("contact-sheet", "Also write a sheet of all pictures here.", "png");
    parser.addOption(sheetOption);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    calendarart::Album album;
    // Each family function adds its own pictures to the same album, and the checks below test the
    // finished set.
    for (auto family : {calendarart::AddBlankPage, calendarart::AddZodiacSigns, calendarart::AddEasternAnimals,
             calendarart::AddFlags, calendarart::AddHolidayPictures}) {
        family(album);
    }
    // The pack must hold every picture the pages can ask for, and nothing else.
    const std::vector<std::string> wanted = corvane::calendar::AllCalendarPictures();
    // The first wanted name with no drawing stops the run with status 1, before any file is
    // written.
    for (const std::string& name : wanted) {
        if (album.Pictures().count(name) == 0) {
            std::fprintf(stderr, "corvane-calendar-art: no drawing for %s\n", name.c_str());
            return 1;
        }
    }
    // Every wanted name is known to be present by now, so a larger album means extras; for
    // example, 40 wanted and 41 drawn fails here.
    if (album.Pictures().size() != wanted.size()) {
        std::fprintf(stderr, "corvane-calendar-art: pictures that no page asks for\n");
        return 1;
    }
    QString error;
    if (!album.Write(parser.positionalArguments().front(), error)) {
        std::fprintf(stderr, "corvane-calendar-art: %s\n", qPrintable(error));
        return 1;
    }
    // The contact sheet is made only after the folder was written, and a failed save also returns
    // 1.
    if (parser.isSet(sheetOption) && !calendarart::ContactSheet(album).save(parser.value(sheetOption), "PNG")) {
        std::fprintf(stderr, "corvane-calendar-art: cannot write the contact sheet\n");
        return 1;
    }
    std::printf("corvane-calendar-art: %zu pictures\n", album.Pictures().size());
    return 0;
}
