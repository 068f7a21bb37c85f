/*
 * Builds and reads the game-server frames. Every builder goes through OnlineFrame, which fixes the
 * length at 20 and puts the seat digit last. ReadServerFrame classifies one whole frame by its
 * first character and checks the seat or number fields that kind needs. OnlineStream cuts arriving
 * bytes into whole frames and feeds each one to ReadServerFrame.
 */
#include "OnlineFrames.h"

#include <cstdio>

#include "Handshake.h"
#include "TableMessage.h"

namespace corvane::lan {

namespace {

int SeatDigit(char c)
{
    // Anything outside '1'..'3' gives 0, which callers treat as no seat.
    return c >= '1' && c <= '3' ? c - '0' : 0;
}

char SeatChar(int seat)
{
    // Seat 0 gives '0'; the end frame uses this.
    return static_cast<char>('0' + seat);
}

bool Starts(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

Dropped Drop(std::string_view why, std::string_view frame)
{
    return Dropped {std::string(why) + ": " + Printable(frame, frame.size())};
}

// f arrives with bytes and seat already filled by ReadServerFrame; only the game fields are added
// here.
OnlinePiece ReadGame(std::string_view frame, ServerFrame f)
{
    const auto parsed = ParseOnlineGameFrame(frame);
    if (!parsed) return Drop("not a game frame", frame);
    f.kind = ServerFrameKind::Game;
    f.message = parsed->message;
    f.param = parsed->param;
    return f;
}

OnlinePiece ReadDeal(std::string_view frame)
{
    const auto deck = ParseDealMessage(frame);
    // Only the first 13 characters go into the note, so a 73-character deck does not flood the
    // log.
    if (!deck) return Drop("not a deck", frame.substr(0, 13));
    ServerFrame f;
    f.kind = ServerFrameKind::Deal;
    f.bytes = std::string(frame);
    f.deck = *deck;
    return f;
}

} // namespace

int OnlineSeatOf(std::string_view frame)
{
    // Only a frame of exactly 20 characters has a seat position, so a short or long one yields 0.
    return frame.size() == kOnlineFrameLength ? SeatDigit(frame.back()) : 0;
}

bool OnlinePaddedFrom(std::string_view frame, std::size_t from)
{
    if (frame.size() != kOnlineFrameLength) return false;
    const std::string_view text = frame.substr(0, kOnlineFrameLength - 1);
    // The text is the first 19 characters; a start at or past 19 leaves nothing to check and
    // counts as padded.
    return from >= text.size() || text.substr(from).find_first_not_of('#') == std::string_view::npos;
}

std::optional<ParsedMessage> ParseOnlineGameFrame(std::string_view frame)
{
    const int seat = OnlineSeatOf(frame);
    if (!seat || frame.front() != 'h') return std::nullopt;
    // The tag and parameter as the LAN message's, with the seat as its origin.
    std::string head(frame.substr(0, 6));
    head += SeatChar(seat);
    const auto parsed = ParseLanMessage(head);
    if (!parsed || !OnlinePaddedFrom(frame, 6)) return std::nullopt;
    return parsed;
}

std::string OnlineFrame(std::string_view text, int seat)
{
    // The text is cut to 19 characters and padded with '#'. For example, "bnext" with seat 2 gives
    // "bnext", fourteen '#' and '2', which is 20 characters.
    std::string frame(text.substr(0, kOnlineFrameLength - 1));
    frame.resize(kOnlineFrameLength - 1, '#');
    frame += SeatChar(seat);
    return frame;
}

std::string OnlineGameFrame(Message m, Byte param, int seat)
{
    std::string text = LanMessage(m, param, seat);
    // LanMessage's last character is the origin digit; it is dropped here because OnlineFrame
    // writes the seat last.
    text.pop_back(); // the frame carries the seat in character 20 instead
    return OnlineFrame(text, seat);
}

std::string OnlineResultFrame(const std::array<int, 3>& bySeat, int seat)
{
    std::string text = "o";
    for (const int r : bySeat) {
        char field[16];
        // Each result takes five characters: 12, -3 and 0 give "o   12   -3    0", which is 16
        // characters, then three '#' and the seat.
        std::snprintf(field, sizeof field, "%5d", r);
        text += field;
    }
    return OnlineFrame(text, seat);
}

std::string OnlineChatFrame(std::string_view text, int seat)
{
    std::string line = "s";
    for (const char c : text)
        if (c != '#' && line.size() <= kOnlineChatLength) line += c;
    return OnlineFrame(line, seat);
}

std::string OnlineConnectFrame(int seat)
{
    return OnlineFrame(std::string(kOnlineConnect) + SeatChar(seat), seat);
}

std::string OnlineNextDealFrame(int seat)
{
    return OnlineFrame(kOnlineNextDeal, seat);
}

std::string OnlineTimeOutFrame(int seat)
{
    return OnlineFrame(kOnlineTimeOut, seat);
}

std::string OnlineLeaveFrame(int seat)
{
    return OnlineFrame(kOnlineLeave, seat);
}

std::string OnlineAbortFrame(int seat)
{
    return OnlineFrame(std::string(kOnlineAbort) + SeatChar(seat), seat);
}

std::string OnlineWaitFrame(int seat, int seconds)
{
    char digits[8];
    // The seconds are clamped so they always fill exactly two digits: 120 becomes "99" and -5
    // becomes "00".
    std::snprintf(digits, sizeof digits, "%02d", seconds < 0 ? 0 : seconds > 99 ? 99 : seconds);
    return OnlineFrame(std::string(kOnlineWait) + SeatChar(seat) + digits, seat);
}

std::string OnlineReadyFrame(int seat)
{
    return OnlineFrame(std::string(kOnlineReady) + SeatChar(seat), seat);
}

std::string OnlineRefusedFrame(int seat)
{
    return OnlineFrame(kOnlineRefused, seat);
}

std::string OnlineEndFrame()
{
    return OnlineFrame(kOnlineEnd, 0);
}

OnlinePiece ReadServerFrame(std::string_view frame)
{
    // A 'b' frame is a deal of 73 characters, so it is checked before the 20-character length
    // test.
    if (!frame.empty() && frame[0] == 'b') return ReadDeal(frame);
    if (frame.size() != kOnlineFrameLength) return Drop("not a whole frame", frame);
    ServerFrame f;
    f.bytes = std::string(frame);
    f.seat = OnlineSeatOf(frame);
    switch (frame[0]) {
    case 'h':
        if (!f.seat) break;
        return ReadGame(frame, f);
    case 's':
        // Characters 2 to 19 hold the chat text; it ends at the first '#', so "shello" followed by
        // padding reads as "hello".
        if (!f.seat) break;
        f.kind = ServerFrameKind::Chat;
        f.text = std::string(frame.substr(1, kOnlineFrameLength - 2));
        f.text = f.text.substr(0, f.text.find('#'));
        return f;
    case 'o':
        // The results and end frames carry no checked seat, so f.seat can stay 0 here.
        f.kind = ServerFrameKind::Results;
        return f;
    case 'e':
        f.kind = ServerFrameKind::End;
        return f;
    case 'a':
        // "abort" + the seat that left, in character 6.
        f.seat = SeatDigit(frame[kOnlineAbort.size()]);
        if (!Starts(frame, kOnlineAbort) || !f.seat) break;
        f.kind = ServerFrameKind::Abort;
        return f;
    case 'T':
        if (!f.seat) break;
        f.kind = ServerFrameKind::TimeOut;
        return f;
    case 'r':
        // "refused" and "ready" both start with 'r', so the longer word is tried first.
        if (Starts(frame, kOnlineRefused)) {
            f.kind = ServerFrameKind::Refused;
            return f;
        }
        f.seat = SeatDigit(frame[kOnlineReady.size()]);
        if (!Starts(frame, kOnlineReady) || !f.seat) break;
        f.kind = ServerFrameKind::Back;
        return f;
    case 'w': {
        const std::size_t at = kOnlineWait.size();
        // The layout is "wait", the seat at index 4 and two digits at 5 and 6; "wait2" followed by
        // "45" reads as seat 2, 45 seconds.
        f.seat = SeatDigit(frame[at]);
        const char tens = frame[at + 1], ones = frame[at + 2];
        const bool digits = tens >= '0' && tens <= '9' && ones >= '0' && ones <= '9';
        if (!Starts(frame, kOnlineWait) || !f.seat || !digits) break;
        f.kind = ServerFrameKind::Away;
        f.seconds = (tens - '0') * 10 + (ones - '0');
        return f;
    }
    default:
        break;
    }
    return Drop("unknown frame", frame);
}

std::vector<OnlinePiece> OnlineStream::Take(std::string_view bytes)
{
    buffer_.append(bytes);
    std::vector<OnlinePiece> pieces;
    std::size_t at = 0;
    while (at < buffer_.size()) {
        const std::string_view head = std::string_view(buffer_).substr(at);
        // The length is chosen by the first byte alone: 73 for 'b', otherwise 20. Bytes are never
        // skipped, so each frame boundary follows from the one before it.
        const std::size_t length = head[0] == 'b' ? kOnlineDealLength : kOnlineFrameLength;
        // An incomplete frame stays in the buffer. A read holding one game frame and 30 bytes of a
        // deal yields one piece and leaves 30 bytes pending.
        if (head.size() < length) break;
        pieces.push_back(ReadServerFrame(head.substr(0, length)));
        at += length;
    }
    buffer_.erase(0, at);
    return pieces;
}

} // namespace corvane::lan
