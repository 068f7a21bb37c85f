#pragma once

namespace corvane {

// Registers the built-in sounds (":/sounds/<name>", wave files); call once before playing any.
void InitSounds();

} // namespace corvane
