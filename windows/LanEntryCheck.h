// The LAN part of the welcome window: the host or client choice, the address and port edits, and
// what an OK with them leads to. Plain rules; the window only shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "words/Entries.h"

namespace corvane::windows {

enum class LanRole { Server = 1, Client = 2 };

// What an edit shows after a keystroke, and what goes into the settings at once.
struct LanEdit {
    QString shown;
    std::optional<std::string> store; // none: the setting stays as it was
};

// Where the game is started from once OK passed.
struct LanTarget {
    LanRole role = LanRole::Server;
    std::string address; // the host's, client role only
    std::uint16_t port = 0;
};

enum class LanFocus { Address, Port };

struct LanVerdict {
    std::optional<words::W> message; // the window stays open
    LanFocus focus = LanFocus::Address;
    std::optional<LanTarget> target;
};

class LanEntryCheck {
public:
    // The address edit as a role shows it: the server's is empty, the client's the last host address.
    static QString AddressFor(LanRole role, const std::string& lastAddress);

    // Digits and dots only; anything else brings back the last host address. A client's non-empty text
    // is the new last host address.
    static LanEdit AddressEdited(const QString& typed, LanRole role, const std::string& lastAddress);
    // Digits only; anything else brings back the last port. A port that can be used is the new last port.
    static LanEdit PortEdited(const QString& typed, const std::string& lastPort);

    // The checks of OK after the player's name and password passed.
    static LanVerdict Submit(LanRole role, const QString& address, const QString& port);

    // Four parts of one to three digits; values above 255 pass, as the connect itself refuses them.
    static bool AddressShapeOk(const QString& address);
    // A port a socket can take: 1-65535.
    static std::optional<std::uint16_t> UsablePort(const QString& port);
};

} // namespace corvane::windows

namespace corvane::windows {

// One read-only box of "To receive the IP-addresses": an address and its hint.
struct AddressBox {
    QString address;
    QString hint;
    bool operator==(const AddressBox&) const = default;
};
inline constexpr int kAddressBoxes = 6;

// The boxes in order: the interfaces' addresses, the address seen from the internet, then the loopback,
// six at most. Room is kept for the last two, which a player on one machine or behind a router needs.
std::vector<AddressBox> AddressBoxes(const std::vector<QString>& interfaces, const QString& external);

} // namespace corvane::windows
