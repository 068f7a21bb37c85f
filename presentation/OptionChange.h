// What the main window redoes after the options window changed a setting.
#pragma once

namespace corvane {

enum class OptionChange {
    Language, // every text, the menu's pictures with words
    WindowSize, // the window mode, the menu built again
    Music, // the tune on or off
    Animation, // the menu's animated pictures
    Cursor, // own pointers
    Buttons, // card-style buttons and their touch effect
    NetworkGame, // the menu's player list and strap
    Fonts,
    Menu, // the menu's design and background, built again
    Radio, // the radio check
};

// The pictures the options window chooses; reloading fails when the pack is missing.
enum class ImageChoice { FaceDeck, Backs, Background };

} // namespace corvane
