// corvane-render: paints one of the program's own pictures or sounds into a file, for people and
// checks to look at and listen to. One subcommand a job.
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>

#include "RenderCommands.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The title screen and the menu's panels are widgets.
    QApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fprintf(stderr, "usage: corvane-render button|sound|title|clock|panel|menu|window ...\n");
        return 2;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "button") return corvane::render::Button(rest);
    if (args[0] == "sound") return corvane::render::SoundFile(rest);
    if (args[0] == "menu") return corvane::render::Menu(rest);
    if (args[0] == "title") return corvane::render::TitleFile(rest);
    if (args[0] == "clock") return corvane::render::ClockFile(rest);
    if (args[0] == "panel") return corvane::render::PanelFile(rest);
    if (args[0] == "window") return corvane::render::Window(rest);
    std::fprintf(stderr, "corvane-render: unknown subcommand '%s'\n", args[0].c_str());
    return 2;
}
