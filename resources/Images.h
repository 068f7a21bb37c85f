#pragma once

namespace corvane {

// Registers the built-in pictures (":/images/<name>"); call once before loading any of them.
void InitImages();

} // namespace corvane
