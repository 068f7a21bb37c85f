// What the welcome window hands back to the game that it starts.
#pragma once

#include <string>

#include <QString>

namespace corvane::windows {

struct WelcomeResult {
    bool start = false; // set only when a successful OK closed the window
    std::string name20; // code page 1251, padded with spaces to 20
    std::string password5; // code page 1251, padded with spaces to 5
    std::string storedPassword; // the fifteen digits the player list holds
    int games = 0; // games so far
    int total = 0; // the cycle score before this game
    QString lastName; // the last name entered, also after a cancel
};

} // namespace corvane::windows
