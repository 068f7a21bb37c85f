/*
 * Checks the LAN address and port edits keystroke by keystroke and again on OK, and builds the
 * list of address boxes. The edit functions return what the edit shows and what goes into the
 * settings; Submit returns either a message with the edit to focus or the target to start from.
 * Every function is static and holds no state.
 */
#include "LanEntryCheck.h"

#include <algorithm>

#include <QStringList>

namespace corvane::windows {

using words::W;

namespace {

// Empty text passes, so an emptied edit counts as digits only.
bool OnlyDigits(const QString& text, bool dotsToo)
{
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(dotsToo && c == QLatin1Char('.'))) return false;
    return true;
}

} // namespace

QString LanEntryCheck::AddressFor(LanRole role, const std::string& lastAddress)
{
    return role == LanRole::Client ? QString::fromStdString(lastAddress) : QString();
}

LanEdit LanEntryCheck::AddressEdited(const QString& typed, LanRole role, const std::string& lastAddress)
{
    // A rejected keystroke brings back the stored address, not the text shown before it.
    if (!OnlyDigits(typed, true)) return {QString::fromStdString(lastAddress), std::nullopt};
    // A server never stores its address, and an emptied client edit leaves the stored one as it
    // was.
    if (role == LanRole::Client && !typed.isEmpty()) return {typed, typed.toStdString()};
    return {typed, std::nullopt};
}

LanEdit LanEntryCheck::PortEdited(const QString& typed, const std::string& lastPort)
{
    if (!OnlyDigits(typed, false)) return {QString::fromStdString(lastPort), std::nullopt};
    // An empty or impossible port is not kept: the next game would open with it.
    if (!UsablePort(typed)) return {typed, std::nullopt};
    return {typed, typed.toStdString()};
}

bool LanEntryCheck::AddressShapeOk(const QString& address)
{
    if (!OnlyDigits(address, true)) return false;
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    for (const QString& part : parts)
        if (part.isEmpty() || part.size() > 3) return false;
    return true;
}

std::optional<std::uint16_t> LanEntryCheck::UsablePort(const QString& port)
{
    // The five-digit limit keeps toInt inside int before the range check; "0" and "70000" are
    // refused.
    if (port.isEmpty() || port.size() > 5 || !OnlyDigits(port, false)) return std::nullopt;
    const int value = port.toInt();
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

LanVerdict LanEntryCheck::Submit(LanRole role, const QString& address, const QString& port)
{
    if (role == LanRole::Client && !AddressShapeOk(address)) return {W::IncorrectIpAddress, LanFocus::Address, {}};
    const std::optional<std::uint16_t> number = UsablePort(port);
    if (!number) return {W::IncorrectPort, LanFocus::Port, {}};
    // A server's target carries an empty address.
    LanTarget target {role, role == LanRole::Client ? address.toStdString() : std::string(), *number};
    return {std::nullopt, LanFocus::Port, std::move(target)};
}

} // namespace corvane::windows

namespace corvane::windows {

std::vector<AddressBox> AddressBoxes(const std::vector<QString>& interfaces, const QString& external)
{
    const QString loop = QStringLiteral("127.0.0.1");
    // Six boxes minus the loopback, minus one more when an external address is known: 4 interface
    // boxes with it, 5 without.
    const int room = kAddressBoxes - 1 - (external.isEmpty() ? 0 : 1);
    std::vector<AddressBox> boxes;
    for (const QString& address : interfaces) {
        // The room check comes first, so skipped entries never use up a box.
        if (static_cast<int>(boxes.size()) >= room) break;
        if (address.isEmpty() || address == loop) continue;
        if (std::find(boxes.begin(), boxes.end(), AddressBox {address, {}}) != boxes.end()) continue;
        boxes.push_back({address, {}});
    }
    if (!external.isEmpty()) boxes.push_back({external, QStringLiteral("Internet")});
    boxes.push_back({loop, QStringLiteral("Loop")});
    return boxes;
}

} // namespace corvane::windows
