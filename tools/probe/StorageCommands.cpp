/*
 * Runs the storage code on files named in a command: settings load and save, the player list's
 * check, creation and finishing of a game, and the history file's append and check.
 * RunStorageCommand looks the first word up in a table of handlers. Each handler checks its
 * argument count, parses numbers and ratings strictly, calls the storage code and returns one
 * answer line. A malformed argument or a failed write is thrown as a Refusal, which
 * RunStorageCommand turns into "error: " + reason.
 */
#include "StorageCommands.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>

#include "storage/Cp1251.h"
#include "storage/FixedFields.h"
#include "storage/HistoryFile.h"
#include "storage/LocalGame.h"
#include "storage/LocalRating.h"
#include "storage/NoAddressUpdate.h"
#include "storage/RatingText.h"
#include "storage/SettingsFile.h"

namespace corvane::probe {

namespace {

using namespace corvane::storage;
using Words = std::vector<std::string_view>;

// A malformed command or a failed operation: the answer is "error: " + reason.
struct Refusal {
    // Local to this file and caught only in RunStorageCommand, so it never reaches the probe's
    // ProbeError handler.
    std::string reason;
};

// w includes the command name, so n counts only the arguments after it: NeedArgs(w, 2) wants
// exactly three words. w is never empty here, since RunStorageCommand returns before dispatch on
// an empty list.
void NeedArgs(const Words& w, std::size_t n)
{
    if (w.size() != n + 1) throw Refusal {std::string(w[0]) + " needs " + std::to_string(n) + " arguments"};
}

// The length of the run of digits at `at`.
std::size_t DigitsAt(std::string_view word, std::size_t at)
{
    // Returns 0 when `at` is at or past the end or not on a digit; DigitsAt("-12x", 1) is 2.
    std::size_t end = at;
    while (end < word.size() && word[end] >= '0' && word[end] <= '9')
        ++end;
    return end - at;
}

// Arguments are read strictly, unlike the files: an optional minus and digits, nothing else. The lenient
// file rules would take "1-2" or "+5" and store a value the caller never wrote.
int Number(std::string_view word, int low, int high, std::string_view what)
{
    const std::size_t sign = word.starts_with('-') ? 1 : 0;
    // The word must be at least one digit after the optional minus with nothing after the digits:
    // "-42" has sign 1 and two digits, 1 + 2 == 3, so it passes; "-", "4a" and "+5" fail before
    // ParseDecimal is called.
    const bool whole = DigitsAt(word, sign) > 0 && sign + DigitsAt(word, sign) == word.size();
    const std::optional<int> value = whole ? ParseDecimal(word) : std::nullopt;
    // Both bounds are inclusive; a nullopt from ParseDecimal is refused the same way as an
    // out-of-range value.
    if (!value || *value < low || *value > high)
        throw Refusal {std::string(what) + " must be a number from " + std::to_string(low) + " to "
            + std::to_string(high)};
    return *value;
}

// A bound of a rating range as the error names it, with two decimals and a point.
std::string RangeText(double bound)
{
    char text[32];
    // %.2f rounds to two decimals, so a bound of 9'999'999.99 is named as 9999999.99.
    std::snprintf(text, sizeof text, "%.2f", bound);
    return text;
}

// A rating argument: an optional minus, digits, and optionally a comma or a point followed by digits.
double Rating(std::string_view word, double low, double high, std::string_view what)
{
    const std::size_t sign = word.starts_with('-') ? 1 : 0;
    std::size_t end = sign + DigitsAt(word, sign);
    bool wellFormed = end > sign;
    // A separator counts only right after the integer digits; the fraction then needs at least one
    // digit.
    if (wellFormed && end < word.size() && (word[end] == ',' || word[end] == '.')) {
        const std::size_t fraction = DigitsAt(word, end + 1);
        wellFormed = fraction > 0;
        end += 1 + fraction;
    }
    // Trace: "-3,25" has sign 1, one digit, end 2, a comma, two fraction digits, end 5 == size, so
    // it is parsed; "3." fails for want of fraction digits and "3.2.1" because end 3 is not 5.
    const std::optional<double> value = wellFormed && end == word.size() ? ParseRating(word) : std::nullopt;
    if (!value || *value < low || *value > high)
        throw Refusal {
            std::string(what) + " must be a number from " + RangeText(low) + " to " + RangeText(high)};
    return *value;
}

std::filesystem::path PathOf(std::string_view word)
{
    return std::filesystem::path(std::string(word));
}

std::string SettingsRoundtrip(const Words& w)
{
    NeedArgs(w, 2);
    NoAddressUpdate noNetwork;
    // Settings are read from the first file and written through SaveSettings to the second, with
    // only the settings path of ProgramFiles filled in.
    const Settings settings = LoadSettings(PathOf(w[1]), noNetwork);
    ProgramFiles files;
    files.settings = PathOf(w[2]);
    // Any outcome other than Saved is refused with the target file named.
    if (SaveSettings(settings, files, false) != SaveOutcome::Saved)
        throw Refusal {"cannot write " + std::string(w[2])};
    return "ok";
}

// A value with its blanks, "%" and control bytes written as %XX, so that a line splits at blanks.
std::string Escaped(std::string_view value)
{
    std::string text;
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes up to and including the blank, '%' and 0x7F are escaped; bytes above 0x7F pass
        // through unchanged.
        if (byte <= ' ' || byte == '%' || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            text += '%';
            // High nibble then low nibble, so a blank becomes %20 and '%' becomes %25; escaping
            // '%' itself keeps the text decodable.
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += ch;
        }
    }
    return text;
}

// Every field of the record as key=value, in the record's order.
std::string SettingsFieldsText(const Settings& s)
{
    // Numbers and flags are printed in decimal by std::to_string, text members go in as they are;
    // dialogDesign is the value DialogDesign computes from the record.
    const std::pair<const char*, std::string> fields[] = {
        {"language", std::to_string(s.language)},
        {"sound", std::to_string(s.sound)},
        {"music", std::to_string(s.music)},
        {"animation", std::to_string(s.animation)},
        {"flyingCards", std::to_string(s.flyingCards)},
        {"clubView", std::to_string(s.clubView)},
        {"networkGame", std::to_string(s.networkGame)},
        {"ownCursor", std::to_string(s.ownCursor)},
        {"speed", std::to_string(s.speed)},
        {"windowSize", std::to_string(s.windowSize)},
        {"installationCounted", std::to_string(s.installationCounted)},
        {"likeSent", std::to_string(s.likeSent)},
        {"radioFromServer", std::to_string(s.radioFromServer)},
        {"captionTint", std::to_string(s.captionTint)},
        {"newButtons", std::to_string(s.newButtons)},
        {"designFour", std::to_string(s.designFour)},
        {"headerStyle", std::to_string(s.headerStyle)},
        {"dialogDesign", std::to_string(DialogDesign(s))},
        {"menuDesign", std::to_string(s.menuDesign)},
        {"tableDesign", std::to_string(s.tableDesign)},
        {"touchButtons", std::to_string(s.touchButtons)},
        {"touchCards", std::to_string(s.touchCards)},
        {"faceDeck", std::to_string(s.faceDeck)},
        {"backSet", std::to_string(s.backSet)},
        {"alwaysOneBack", std::to_string(s.alwaysOneBack)},
        {"openCards", std::to_string(s.openCards)},
        {"fontDecor", s.fontDecor},
        {"fontSerif", s.fontSerif},
        {"fontFixed", s.fontFixed},
        {"fontConew", s.fontConew},
        {"sizeDecor", std::to_string(s.sizeDecor)},
        {"sizeSerif", std::to_string(s.sizeSerif)},
        {"sizeFixed", std::to_string(s.sizeFixed)},
        {"sizeConew", std::to_string(s.sizeConew)},
        {"hostAddress", s.hostAddress},
        {"port", s.port},
        {"backgroundPicture", std::to_string(s.backgroundPicture)},
        {"backgroundVariant", std::to_string(s.backgroundVariant)},
        {"lastLanName", s.lastLanName},
        {"worldTopTenAddress", s.worldTopTenAddress},
        {"nick", s.nick},
        {"country", s.country},
        {"city", s.city},
        {"sex", s.sex},
        {"statisticsAddress", s.statisticsAddress},
        {"saveGif", std::to_string(s.saveGif)},
        {"captureArea", std::to_string(s.captureArea)},
        {"frameDelay", std::to_string(s.frameDelay)},
        {"accountAddress", s.accountAddress},
        {"worldTopTenAvailable", std::to_string(s.worldTopTenAvailable)},
        {"chatAvailable", std::to_string(s.chatAvailable)},
    };
    std::string line;
    // Keys are joined by single blanks; an empty value still gives "key=", so every key appears on
    // the line.
    for (const auto& [key, value] : fields) {
        if (!line.empty()) line += ' ';
        line += key;
        line += '=';
        line += Escaped(value);
    }
    return line;
}

std::string SettingsShow(const Words& w)
{
    NeedArgs(w, 1);
    NoAddressUpdate noNetwork;
    // The same load as settings-roundtrip, answered with the field list instead of written.
    return SettingsFieldsText(LoadSettings(PathOf(w[1]), noNetwork));
}

std::string ListCheckCommand(const Words& w)
{
    NeedArgs(w, 1);
    switch (CheckPlayerList(PathOf(w[1]))) {
    case ListCheck::Ok:
        return "ok";
    case ListCheck::Missing:
        return "missing";
    case ListCheck::Damaged:
        return "damaged";
    case ListCheck::Attributes:
        return "attributes";
    }
    // Reached only for a ListCheck value that none of the cases names; it is answered as damaged.
    return "damaged";
}

std::string ListNew(const Words& w)
{
    NeedArgs(w, 1);
    if (!WriteFreshList(PathOf(w[1]), "std")) throw Refusal {"cannot write " + std::string(w[1])};
    return "ok";
}

std::string ListFinish(const Words& w)
{
    // Arguments in order: file, slot 1..6, name, password, games before, cycle score before,
    // rating before, result.
    NeedArgs(w, 8);
    const std::filesystem::path file = PathOf(w[1]);
    LocalGame game;
    game.slot = Number(w[2], 1, 6, "slot");
    // Command words arrive as UTF-8 and are converted with Cp1251FromUtf8 before they are stored.
    game.name = Cp1251FromUtf8(w[3]);
    game.password = Cp1251FromUtf8(w[4]);
    game.gamesBefore = Number(w[5], 0, 9'999'998, "games before");
    game.cycleScoreBefore = Number(w[6], -99'999, 999'999, "cycle score before");
    game.ratingBefore = Rating(w[7], -kHighestLocalRating, kHighestLocalRating, "rating before");
    game.result = Number(w[8], -99'999, 99'999, "result");

    const ListCheck check = CheckPlayerList(file);
    // A missing or damaged list is refused before any write; a list with the Attributes result is
    // still finished, and FinishLocalGame is told so by its third argument.
    if (check == ListCheck::Missing || check == ListCheck::Damaged)
        throw Refusal {
            std::string(check == ListCheck::Missing ? "missing " : "damaged ") + std::string(w[1])};
    const LocalGameOutcome outcome = FinishLocalGame(file, game, check == ListCheck::Attributes);
    // Both the Damaged and the Failed write outcomes are reported as the same "cannot write"
    // error.
    if (outcome.write == ListWrite::Damaged || outcome.write == ListWrite::Failed)
        throw Refusal {"cannot write " + std::string(w[1])};
    const std::string rating6 = SixDecimalText(outcome.rating);
    return "place=" + std::to_string(outcome.place)
        + " rating=" + rating6.substr(rating6.find_first_not_of(' '));
}

std::uint8_t KindOf(std::string_view word)
{
    // Built once; keys are exact single capital letters, so "l" is refused.
    static const std::map<std::string_view, std::uint8_t> kinds {
        {"L", GameKind::Local}, {"A", GameKind::Account}, {"T", GameKind::Tourney}, {"N", GameKind::Net}};
    const auto found = kinds.find(word);
    if (found == kinds.end()) throw Refusal {"kind must be L, A, T or N"};
    return found->second;
}

std::string HistoryAppend(const Words& w)
{
    NeedArgs(w, 6);
    HisStr record;
    // w[1] is the history file; the player name is the second argument.
    record.HName = Cp1251FromUtf8(w[2]);
    // Within what the line's fields show: three digits of games, ten characters of result and rating.
    record.HKon = Number(w[3], 0, 999, "games");
    record.HRes = Number(w[4], -999'999'999, 999'999'999, "result");
    record.HRei = Rating(w[5], -999'999.99, 9'999'999.99, "rating");
    record.Ac = KindOf(w[6]);
    // The single record is passed as a one-element span, stamped with the current time; the answer
    // gives the file number and game count that AppendHistory reports.
    const AppendOutcome outcome = AppendHistory(PathOf(w[1]), {&record, 1}, StampOf(std::time(nullptr)));
    if (outcome.write != HistoryWrite::Written) throw Refusal {"cannot save history in " + std::string(w[1])};
    return "file=" + std::to_string(outcome.number) + " games=" + std::to_string(outcome.games);
}

std::string HistoryCheckCommand(const Words& w)
{
    NeedArgs(w, 2);
    // The file number is checked within 1..kLastHistoryFile while the call's arguments are
    // evaluated, so a bad number is refused before CheckHistoryFile runs.
    const HistoryCheck check = CheckHistoryFile(PathOf(w[1]), Number(w[2], 1, kLastHistoryFile, "number"));
    return check.valid ? "valid games=" + std::to_string(check.games) : "invalid";
}

} // namespace

std::optional<std::string> RunStorageCommand(const std::vector<std::string_view>& words)
{
    // Handlers get the whole word list, name included, which is why NeedArgs counts w[0]; lookup
    // is exact and case-sensitive.
    static const std::map<std::string_view, std::function<std::string(const Words&)>> kCommands {
        {"settings-roundtrip", SettingsRoundtrip},
        {"settings-show", SettingsShow},
        {"list-check", ListCheckCommand},
        {"list-new", ListNew},
        {"list-finish", ListFinish},
        {"history-append", HistoryAppend},
        {"history-check", HistoryCheckCommand},
    };
    if (words.empty()) return std::nullopt;
    const auto command = kCommands.find(words[0]);
    // An unknown name is left to the caller's other command groups.
    if (command == kCommands.end()) return std::nullopt;
    try {
        return command->second(words);
    } catch (const Refusal& refusal) {
        return "error: " + refusal.reason;
    }
}

} // namespace corvane::probe
