// How a table is played: who sits where and where confirmations are given.
#pragma once

#include "GameRecord.h"

namespace corvane {

enum class TableMode : Byte {
    Offline, // two computer players at positions 1 and 2
    LanHostWithComputer, // LAN host, one client; the host runs the computer player at position 2
    LanHost, // LAN host, two human clients
    LanClientWithComputer, // LAN client of a one-client table; the host's computer player is position 1
    LanClient, // LAN client of a three-human table
    Online,
};

struct TableSetup {
    TableMode mode = TableMode::Offline;
    int seat = 1; // network seat of the local player (LAN host 1; online the place taken)
    bool openCards = false; // show all start hands again after the last trick

    constexpr bool operator==(const TableSetup&) const = default;
};

constexpr bool IsLan(TableMode m)
{
    return m == TableMode::LanHostWithComputer || m == TableMode::LanHost
        || m == TableMode::LanClientWithComputer || m == TableMode::LanClient;
}
constexpr bool IsNetworked(TableMode m)
{
    return m != TableMode::Offline;
}
constexpr bool IsLanHost(TableMode m)
{
    return m == TableMode::LanHostWithComputer || m == TableMode::LanHost;
}

// The take, start, collection and next-deal confirmations.
constexpr bool ConfirmsHere(const TableSetup& s)
{
    return s.mode == TableMode::Offline || IsLanHost(s.mode) || (s.mode == TableMode::Online && s.seat == 1);
}

// The sum-up at the end of a game.
constexpr bool SumsUpHere(const TableSetup& s)
{
    return s.mode != TableMode::Online || s.seat == 1;
}

// Whether this computer decides the bids and cards of the computer player at position p.
constexpr bool DecidesHere(const TableSetup& s, int p)
{
    switch (s.mode) {
    case TableMode::Offline:
        return p == 1 || p == 2;
    case TableMode::LanHostWithComputer:
        return p == 2;
    default:
        return false;
    }
}

// Whether this computer computes a computer dealer's put-out at position p (every computer does).
constexpr bool PutsOutHere(const TableSetup& s, int p)
{
    return DecidesHere(s, p) || (s.mode == TableMode::LanClientWithComputer && p == 1);
}

} // namespace corvane
