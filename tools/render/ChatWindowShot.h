// The chat window with a sample room, for corvane-render window chat.
#pragma once

#include <QImage>

#include "windows/DialogLook.h"

namespace corvane::render {

QImage ChatWindowShot(const windows::DialogLook& look);

} // namespace corvane::render
