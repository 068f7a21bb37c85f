// The tournament window and its top ten over sample tables and rows, for corvane-render window tour and
// tourtop.
#pragma once

#include <QImage>

#include "windows/DialogLook.h"

namespace corvane::render {

QImage TourWindowShot(const windows::DialogLook& look);
QImage TourTopShot(const windows::DialogLook& look);

} // namespace corvane::render
