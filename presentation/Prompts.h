// The modal questions and messages of the main window, behind an interface so that the window can be
// driven by tests without any modal loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "engine/Card.h"
#include "presentation/radio/rules/RadioChoice.h"
#include "storage/GeneralCount.h"
#include "storage/MemberLine.h"
#include "storage/Settings.h"
#include "words/HelpPages.h"

namespace corvane {

// What the welcome window hands back to the game it starts.
struct PlayerEntry {
    bool start = false;
    std::string name20; // code page 1251, padded to 20
    std::string password5; // code page 1251, padded to 5
    std::string storedPassword;
    int games = 0;
    int total = 0;
    QString lastName;
};

// What the speed window was left at.
struct SpeedChoice {
    int speed = 4;
    bool dialogDesignLost = false; // its design needed the graphics pack, which was missing: back to 1
};

// What the radio window works on: the radio's choice, the station list of the current source read
// afresh, the radio pack, and what to do when its switch is clicked.
struct RadioWindowRequest {
    radio::RadioChoice& choice;
    std::function<std::vector<radio::StationLine>()> readList;
    QString packPath;
    std::function<void(bool on)> switched;
};

// A finished cycle of 20 games, for the end-of-game window.
enum class CyclePlayer { Computer, Lan, Account };
struct CycleEnd {
    int place = 0; // in the top ten 1-10; 0 not placed (an account's place may lie beyond 10)
    int score = 0;
    CyclePlayer player = CyclePlayer::Computer;
    int qels = 0; // the service's points for an account
};

// Which local top ten the menu's "Top Ten" shows.
enum class LocalTable { GamesWithPc, NetGames };

// How the welcome window's LAN form joins a game: as its host, or as a client of the host's address.
enum class LanJoin { Host, Client };
struct LanRequest {
    LanJoin role = LanJoin::Host;
    std::string address; // the host's, for a client
    std::uint16_t port = 0;
};
// What an OK of the LAN form led to: the game starts, the window stays as it was, or the port could not
// be listened on.
enum class LanStarted { Start, Stay, PortBusy };
using LanStarter = std::function<LanStarted(const PlayerEntry&, const LanRequest&)>;

// The wait window while it is open: the main window hands it what the network reports.
class WaitWindow {
public:
    virtual ~WaitWindow() = default;
    virtual void Seated(int clients) = 0; // host: the clients seated now
    virtual void Accepted() = 0; // client: the host answered, the game starts
    virtual void JoinFailed() = 0; // client: no host answers
};
enum class WaitAnswer { Start, Cancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    // A file error in a message box.
    virtual void Error(const QString& text) = 0;
    virtual void Information(const QString& text) = 0;
    virtual bool AskYesNo(const QString& text) = 0;
    // The attention window with up to three lines.
    virtual void Attention(const QString& line1, const QString& line2, const QString& line3) = 0;
    // The welcome window for slot 1..6; renameFrom is set when renaming during a game.
    virtual PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member,
        const QString& lastName, const std::optional<QString>& renameFrom)
        = 0;
    // The welcome window in LAN form: after the name and password its OK checks the address and port,
    // writes them to settings and calls start, which listens or connects and waits in the wait window.
    virtual PlayerEntry WelcomeLan(int /*slot*/, const std::optional<storage::Member>& /*member*/,
        const QString& lastName, storage::Settings& /*settings*/, const LanStarter& /*start*/)
    {
        return {false, {}, {}, {}, 0, 0, lastName};
    }
    // The wait window of a LAN start, modal; opened gets the open window, and nullptr as it closes.
    virtual WaitAnswer Wait(LanJoin /*role*/, const std::function<void(WaitWindow*)>& /*opened*/)
    {
        return WaitAnswer::Cancel;
    }
    // The trump-choice window: a suit byte, or Suit::None to pass.
    virtual Byte Trump(Byte upCardSuit) = 0;
    // The expert's suit (Suit::None: pass) when the player asks for a hint; none when there is none.
    using TrumpHint = std::function<std::optional<Byte>()>;
    // The trump-choice window that answers H with the hint; without a hint it is the window above.
    virtual Byte TrumpWithHint(Byte upCardSuit, const TrumpHint& /*hint*/) { return Trump(upCardSuit); }
    virtual void GeneralCount(const QString& playerName, const storage::TCount& count) = 0;
    // The speed window over the table: the card flight speed 1-6 it was left at (unchanged by default).
    virtual SpeedChoice Speed(int current) { return {current}; }
    // The radio window, modal; the radio plays on when it closes.
    virtual void Radio(const RadioWindowRequest&) { }
    // The help for players at a context; it stays open beside the game.
    virtual void Help(words::HelpContext) { }
    // The end-of-game window after the 20th game of a cycle; it plays its own sound. True when its
    // design needed the graphics pack, which was missing: the setting goes back to design 1.
    virtual bool EndGame(const CycleEnd&) { return false; }
    // The local top ten window over the player list file `list`.
    virtual void TopTen(const std::filesystem::path&, LocalTable) { }
    // The history window over the history folder.
    virtual void History(const std::filesystem::path&) { }
    // The about window: version and credits.
    virtual void About() { }
    // The options window, modal; every change in it takes effect at once.
    virtual void Options() { }
    // A menu command whose window is not there yet.
    virtual void NotYet() = 0;
};

} // namespace corvane
