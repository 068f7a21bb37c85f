/*
 * Writes and reads the twenty-character flag line, one character per position, with FlagLineText
 * and ReadFlagLine as the two directions of the same layout. Writing starts from '#' everywhere
 * and fills each position from the settings. Reading changes only the positions the line reaches,
 * so the Settings passed in supplies the values for a short line.
 */
#include "FlagLine.h"

namespace corvane::storage {

namespace {

constexpr std::size_t kFlagCount = 20;

char Digit(int value)
{
    return static_cast<char>('0' + value);
}

char SoundCode(const Settings& s)
{
    // Sound and music together give '1', sound alone '2', music alone '3' and neither '0';
    // ReadFlagLine decodes the same four codes.
    if (s.sound && s.music) return '1';
    if (s.sound) return '2';
    return s.music ? '3' : '0';
}

// The character's value when it is a digit within low..high.
bool InRange(char ch, char low, char high)
{
    return ch >= low && ch <= high;
}

} // namespace

std::string FlagLineText(const Settings& s)
{
    // The positions left untouched below keep '#': a language outside 0-20, a club view other than
    // 1 or 2, a window size outside 1-5, and a menu or table design other than 0 or 1.
    std::string line(kFlagCount, '#');
    // Languages 10-20 are written as letters, e.g. 12 becomes 'c'.
    if (s.language >= 0 && s.language <= 9)
        line[0] = Digit(s.language);
    else if (s.language >= 10 && s.language <= 20)
        line[0] = static_cast<char>('a' + s.language - 10);
    line[1] = SoundCode(s);
    line[2] = s.animation ? '1' : '0';
    line[3] = s.flyingCards ? '1' : '0';
    if (s.clubView == 1 || s.clubView == 2) line[4] = Digit(s.clubView);
    line[5] = s.networkGame ? '1' : '0';
    line[6] = s.ownCursor ? '1' : '0';
    line[7] = s.speed >= 1 && s.speed <= 6 ? Digit(s.speed) : '4';
    if (s.windowSize >= 1 && s.windowSize <= 5) line[8] = Digit(s.windowSize);
    if (s.installationCounted) line[9] = 'R';
    if (s.likeSent) line[10] = 'L';
    // The values are inverted: '0' means radio from the server and '1' means not, the same reading
    // ReadFlagLine uses.
    line[11] = s.radioFromServer ? '0' : '1';
    // A tint outside 1-7 would write a character that stops the reading; the default stands in.
    line[12] = s.captionTint >= 1 && s.captionTint <= 7 ? Digit(s.captionTint) : '1';
    line[13] = s.newButtons ? '1' : '0';
    line[14] = s.designFour ? '1' : '0';
    line[15] = s.headerStyle >= 1 && s.headerStyle <= 3 ? Digit(s.headerStyle) : '1';
    if (s.menuDesign == 0 || s.menuDesign == 1) line[16] = Digit(s.menuDesign);
    if (s.tableDesign == 0 || s.tableDesign == 1) line[17] = Digit(s.tableDesign);
    line[18] = s.touchButtons ? '1' : '0';
    line[19] = s.touchCards ? '1' : '0';
    return line;
}

bool ReadFlagLine(std::string_view line, Settings& s)
{
    const std::size_t n = line.size();
    // "a"-"k" (10-20) name no language of this program: they read as English.
    if (n >= 1) s.language = InRange(line[0], '1', '9') ? line[0] - '0' : 0;
    if (n >= 2) {
        const char code = line[1];
        // Any byte outside '0'-'3', such as '#', turns both sound and music on; '2' gives sound on
        // and music off.
        s.sound = code == '1' || code == '2' || !InRange(code, '0', '3');
        s.music = code == '1' || code == '3' || !InRange(code, '0', '3');
    }
    if (n >= 3) s.animation = line[2] != '0';
    if (n >= 4) s.flyingCards = line[3] != '0';
    if (n >= 5) s.clubView = line[4] == '2' ? 2 : 1;
    if (n >= 6) s.networkGame = line[5] == '1';
    if (n >= 7) s.ownCursor = line[6] != '0';
    if (n >= 8) s.speed = InRange(line[7], '1', '6') ? line[7] - '0' : 4;
    if (n >= 9) s.windowSize = InRange(line[8], '1', '5') ? line[8] - '0' : 1;
    if (n >= 10) s.installationCounted = line[9] == 'R';
    if (n >= 11) s.likeSent = line[10] == 'L';
    if (n >= 12) s.radioFromServer = line[11] == '0';
    if (n >= 13) {
        if (!InRange(line[12], '0', '9')) return false;
        // Only tints 1-7 have pictures.
        s.captionTint = InRange(line[12], '1', '7') ? line[12] - '0' : 1;
    }
    if (n >= 14) s.newButtons = line[13] == '1';
    if (n >= 15) s.designFour = line[14] == '1';
    // A byte outside '1'-'3' reads as style 2.
    if (n >= 16) s.headerStyle = InRange(line[15], '1', '3') ? line[15] - '0' : 2;
    if (n >= 17) s.menuDesign = InRange(line[16], '0', '1') ? line[16] - '0' : 0;
    if (n >= 18) s.tableDesign = InRange(line[17], '0', '1') ? line[17] - '0' : 0;
    // Unlike the other positions, a byte other than '0' or '1' leaves the touch setting as it was.
    if (n >= 19 && InRange(line[18], '0', '1')) s.touchButtons = line[18] == '1';
    if (n >= 20 && InRange(line[19], '0', '1')) s.touchCards = line[19] == '1';
    return true;
}

} // namespace corvane::storage
