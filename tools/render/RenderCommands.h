// The subcommands of corvane-render; each returns the process's exit code (2 for bad arguments).
#pragma once

#include <string>
#include <vector>

#include <QImage>

class QWidget;

namespace corvane::render {

int Button(const std::vector<std::string>& args);
int SoundFile(const std::vector<std::string>& args);
int Menu(const std::vector<std::string>& args);
// The title screen, the menu clock and the statistics panel.
int TitleFile(const std::vector<std::string>& args);
int ClockFile(const std::vector<std::string>& args);
int PanelFile(const std::vector<std::string>& args);
// A dialog window with the given inputs.
int Window(const std::vector<std::string>& args);

// The window shown and painted once, offscreen.
QImage Shot(QWidget& window);

} // namespace corvane::render
