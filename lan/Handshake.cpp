/*
 * Builds and reads the fixed-width byte forms of the LAN set-up and chat messages. Names are
 * always held at kNameLength bytes, so every field sits at a fixed offset.
 */
#include "Handshake.h"

#include "MessageStream.h"
#include "engine/Notation.h"

namespace corvane::lan {

std::string SixCharacters(std::string_view name)
{
    std::string out(name.substr(0, kNameLength));
    out.resize(kNameLength, ' ');
    return out;
}

std::string TrimmedRight(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    // For text that is all spaces, find returns npos and the result is empty.
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string JoinRequest(std::string_view name6)
{
    // The code sits at byte 3, the protocol at 5 and the six-byte name at 15, after the three-byte
    // prefix and "connect1"; JoinMatches and JoinName read those offsets.
    return std::string("qel").append(kGameCode).append(kProtocol).append("connect1").append(SixCharacters(name6));
}

bool JoinMatches(std::string_view request)
{
    return request.substr(3, 2) == kGameCode && request.substr(5, 2) == kProtocol;
}

std::string JoinName(std::string_view request)
{
    return SixCharacters(request.substr(15));
}

namespace {

std::string Joined(const SeatNames& names)
{
    return names[0] + names[1] + names[2];
}

} // namespace

std::string Reply(int seat, const SeatNames& names)
{
    // The seat becomes one digit; for example, seat 3 gives "connect2+3" and then the names, which
    // start at byte 10.
    return "connect2+" + std::string(1, static_cast<char>('0' + seat)) + Joined(names);
}

std::string ThirdJoined(const SeatNames& names)
{
    return "connect3+" + Joined(names);
}

SeatNames NamesAt(std::string_view message, std::size_t offset)
{
    SeatNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = SixCharacters(message.substr(std::min(message.size(), offset + i * kNameLength), kNameLength));
    return names;
}

std::string Chat(int seat, std::string_view text)
{
    std::string out = "s";
    out += static_cast<char>('0' + seat);
    std::string body(text.substr(0, kChatTextLength));
    body.resize(kChatTextLength, ' ');
    return out + body;
}

int ChatSeat(std::string_view message)
{
    // A message of one byte or less has no seat digit and reports seat 0.
    return message.size() > 1 ? message[1] - '0' : 0;
}

std::string ChatText(std::string_view message)
{
    return TrimmedRight(message.substr(std::min<std::size_t>(2, message.size())));
}

std::string Printable(std::string_view bytes, std::size_t limit)
{
    std::string out;
    for (const char c : bytes.substr(0, limit)) {
        const auto b = static_cast<Byte>(c);
        out += IsSuit(b) ? SuitLetter(b) : (b >= 0x20 && b < 0x7f) ? c : '?';
    }
    if (bytes.size() > limit) out += "...";
    return out;
}

} // namespace corvane::lan
