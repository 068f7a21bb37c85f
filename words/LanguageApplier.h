// Windows whose texts follow a language change while they are open: the main window and the options window.
#pragma once

namespace corvane::words {

class LanguageApplier {
public:
    virtual ~LanguageApplier() = default;

    // startUp: the first call after the settings are read, before the options window exists.
    virtual void ApplyLanguage(bool startUp) = 0;
};

} // namespace corvane::words
