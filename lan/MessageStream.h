// Cuts the byte stream of one LAN connection into whole messages by their fixed lengths, so a message
// split over reads is taken once when complete and several in one read each once, in order. Bytes
// that begin no known message are dropped and reported; nothing is ever handed on half.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::lan {

enum class FrameKind {
    Game, // "h" + tag (+ parameter) + origin digit: 7
    Deal, // "b" + 48 card characters + 24 rank digits: 73
    Join, // "qel" + game code + protocol + "connect1" + name: 21
    Reply, // "connect2+" + seat digit + three names: 28
    ThirdJoined, // "connect3+" + three names: 27
    Abort, // "abort": 5
    Chat, // "s" + seat digit + text padded to 15: 17
};

struct Frame {
    FrameKind kind;
    std::string bytes; // the whole message
};

// Bytes that were dropped, with a short note for the on-screen log.
struct Dropped {
    std::string note;
};

using Piece = std::variant<Frame, Dropped>;

constexpr std::size_t kChatTextLength = 15;
constexpr std::size_t kNameLength = 6;

class MessageStream {
public:
    // Appends what arrived and takes every message completed by it, in order.
    std::vector<Piece> Take(std::string_view bytes);
    // The bytes of a message begun but not complete yet.
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
};

} // namespace corvane::lan
