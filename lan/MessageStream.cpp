#include "MessageStream.h"

#include <array>

#include "Handshake.h"
#include "TableMessage.h"
#include "engine/Card.h"

namespace corvane::lan {

namespace {

struct Shape {
    FrameKind kind;
    std::string_view prefix;
    std::size_t length;
};

constexpr std::array<Shape, 7> kShapes {{
    {FrameKind::Game, "h", 7},
    {FrameKind::Deal, "b", 73},
    {FrameKind::Join, "qel", 21},
    {FrameKind::Reply, "connect2+", 28},
    {FrameKind::ThirdJoined, "connect3+", 27},
    {FrameKind::Abort, "abort", 5},
    {FrameKind::Chat, "s", 2 + kChatTextLength},
}};

constexpr std::array<Message, 10> kGameMessages {Message::Begin, Message::Play, Message::Pass, Message::Name,
    Message::PassSecond, Message::Take, Message::PutOut, Message::BeginPlay, Message::PlayCard, Message::Collect};

// Whether a and b agree on their common length.
bool Agree(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    return a.substr(0, n) == b.substr(0, n);
}

bool SeatDigit(char c, char lowest) { return c >= lowest && c <= '3'; }

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Whether the bytes so far can still become a message of this kind, so that a stray letter does not
// swallow the messages behind it while it waits for a long message's length.
bool Begins(FrameKind kind, std::string_view head)
{
    switch (kind) {
    case FrameKind::Game:
        for (const Message m : kGameMessages)
            if (Agree(head.substr(0, 6), MessageTag(m))) return true;
        return false;
    case FrameKind::Deal:
        for (std::size_t i = 1; i < head.size() && i < 73; ++i) {
            const auto b = static_cast<Byte>(head[i]);
            const bool ok = i > 48 ? (b >= '1' && b <= '6') : (i % 2 == 1 ? RankValue(b) != 0 : IsSuit(b));
            if (!ok) return false;
        }
        return true;
    case FrameKind::Join:
        for (std::size_t i = 3; i < head.size() && i < 7; ++i)
            if (!Digit(head[i])) return false;
        return Agree(head.substr(std::min<std::size_t>(7, head.size())), "connect1");
    case FrameKind::Reply:
        return head.size() < 10 || SeatDigit(head[9], '2');
    case FrameKind::Chat:
        return head.size() < 2 || SeatDigit(head[1], '1');
    case FrameKind::ThirdJoined:
    case FrameKind::Abort:
        return true;
    }
    return false;
}

// The shape the head of the buffer can still become, or null when it begins no known message.
const Shape* ShapeOf(std::string_view head)
{
    for (const Shape& s : kShapes)
        if (Agree(head, s.prefix) && Begins(s.kind, head)) return &s;
    return nullptr;
}

// Whether a whole message of its shape is well formed.
bool WellFormed(FrameKind kind, std::string_view bytes)
{
    switch (kind) {
    case FrameKind::Game: {
        const auto parsed = ParseLanMessage(bytes);
        return parsed && parsed->origin >= 1 && parsed->origin <= 3;
    }
    case FrameKind::Deal:
        return ParseDealMessage(bytes).has_value();
    default:
        return true;
    }
}

} // namespace

std::vector<Piece> MessageStream::Take(std::string_view bytes)
{
    buffer_.append(bytes);
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < buffer_.size()) {
        const std::string_view head = std::string_view(buffer_).substr(at);
        const Shape* shape = ShapeOf(head);
        if (!shape) {
            // Skip to the next byte that may begin a message.
            std::size_t skip = 1;
            while (skip < head.size() && !ShapeOf(head.substr(skip)))
                ++skip;
            pieces.emplace_back(Dropped {"unknown bytes: " + Printable(head.substr(0, skip))});
            at += skip;
            continue;
        }
        if (head.size() < shape->length) break;
        const std::string_view whole = head.substr(0, shape->length);
        if (WellFormed(shape->kind, whole))
            pieces.emplace_back(Frame {shape->kind, std::string(whole)});
        else
            pieces.emplace_back(Dropped {"malformed message: " + Printable(whole)});
        at += shape->length;
    }
    buffer_.erase(0, at);
    return pieces;
}

} // namespace corvane::lan
