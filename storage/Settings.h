// The program-wide settings record: every user setting, kept in "Corvix.ini".
#pragma once

#include <string>

#include "AidSettings.h"

namespace corvane::storage {

// Texts are UTF-8 here; the file holds them in code page 1251.
struct Settings {
    // Line 2, the twenty flag characters.
    int language = 0; // 0-9, the interface languages
    bool sound = true;
    bool music = true;
    bool animation = true;
    bool flyingCards = true;
    int clubView = 1; // 1 games and score, 2 games and rating
    bool networkGame = false;
    bool ownCursor = true;
    int speed = 4; // 1-6
    int windowSize = 1; // 1-5
    bool installationCounted = true;
    bool likeSent = true;
    bool radioFromServer = true;
    int captionTint = 1; // 1-7
    bool newButtons = false;
    bool designFour = false; // dialog design 4; see DialogDesign()
    int headerStyle = 2; // 1-3
    int menuDesign = 0; // 0 standard, 1 graphics pack
    int tableDesign = 0;
    bool touchButtons = false;
    bool touchCards = false;

    int faceDeck = 0; // 0-47
    int backSet = 0; // 0-12
    bool alwaysOneBack = false;
    bool openCards = true;

    std::string fontDecor = "Comic Sans MS";
    std::string fontSerif = "Comic Sans MS";
    std::string fontFixed = "FixedSys";
    std::string fontConew = "Courier New";
    int sizeDecor = 100; // percent, 50-150
    int sizeSerif = 100;
    int sizeFixed = 100;
    int sizeConew = 100;

    std::string hostAddress = "127.0.0.1";
    std::string port = "25666";
    int backgroundPicture = 2; // 1-10, 0 none
    int backgroundVariant = 0; // 0-6
    std::string lastLanName = "Mr.X";

    // Lines 26-31: empty until the reading reaches line 26.
    std::string worldTopTenAddress; // enciphered
    std::string nick; // at most 12 characters
    std::string country; // "continent-number", five characters
    std::string city; // at most 15 characters
    std::string sex; // "M" or "W"
    std::string statisticsAddress; // enciphered

    bool saveGif = false;
    int captureArea = 1; // 1 main window, 2 whole screen
    int frameDelay = 1000; // milliseconds, 10-5000

    // Held beside the settings, not stored in the file: set by the service address update.
    std::string accountAddress; // enciphered
    bool worldTopTenAvailable = false;
    bool chatAvailable = false;
    // Kept in "CorvaneAids.ini" (AidSettings.h), not in this file.
    AidSettings aids;

    bool operator==(const Settings&) const = default;
};

// The dialog design 1-4 that the design-4 flag and the header style stand for.
int DialogDesign(const Settings& settings);

// Stores design 1-4 as the two fields; design 4 keeps the header style as it was.
void SetDialogDesign(Settings& settings, int design);

} // namespace corvane::storage
