// Free fonts that stand in for the fonts the table was designed with.
#pragma once

namespace corvane {

// Registers the substitutes with Qt; call once after the application object exists.
void InstallFontSubstitutes();

} // namespace corvane
