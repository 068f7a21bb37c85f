/*
 * Classifies, builds and reads the frames a seat exchanges with the game server. Most builders and
 * readers pass straight to the lan versions; result and connect frames get extra checks here.
 */
#include "OnlineFrame.h"

#include "lan/OnlineFrames.h"

namespace corvane::gameserver {

namespace {

bool StartsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

char Digit(int seat)
{
    // Yields one digit character only for seats 0 to 9.
    return static_cast<char>('0' + seat);
}

} // namespace

FrameKind KindOf(std::string_view frame)
{
    // The named prefixes are tested before the first-character switch, so a frame matching one of
    // them is sorted by that prefix whatever its first letter.
    if (frame.empty()) return FrameKind::Unknown;
    if (StartsWith(frame, lan::kOnlineNextDeal)) return FrameKind::NextDeal;
    if (StartsWith(frame, lan::kOnlineTimeOut)) return FrameKind::TimeOut;
    if (StartsWith(frame, lan::kOnlineLeave)) return FrameKind::Leave;
    if (StartsWith(frame, lan::kOnlineConnect)) return FrameKind::Connect;
    switch (frame.front()) {
    case 'h': return FrameKind::Game;
    case 's': return FrameKind::Chat;
    case 'o': return FrameKind::Results;
    default: return FrameKind::Unknown;
    }
}

std::string Frame(std::string_view text, int seat)
{
    return lan::OnlineFrame(text, seat);
}

std::string GameFrame(Message m, Byte param, int seat)
{
    return lan::OnlineGameFrame(m, param, seat);
}

std::string ResultFrame(const SeatResults& bySeat, int seat)
{
    // SeatResults is indexed by seat, so entries 1 to 3 are passed and index 0 is left out.
    return lan::OnlineResultFrame({bySeat[1], bySeat[2], bySeat[3]}, seat);
}

std::string AbortFrame(int seat)
{
    return lan::OnlineAbortFrame(seat);
}

std::string TimeOutFrame(int seat)
{
    return lan::OnlineTimeOutFrame(seat);
}

std::string EndFrame()
{
    return lan::OnlineEndFrame();
}

std::string RefusedFrame(int seat)
{
    return lan::OnlineRefusedFrame(seat);
}

std::string WaitFrame(int seat, int seconds)
{
    return lan::OnlineWaitFrame(seat, seconds);
}

std::string ReadyFrame(int seat)
{
    return lan::OnlineReadyFrame(seat);
}

std::string ConnectFrame(int seat)
{
    return lan::OnlineConnectFrame(seat);
}

int SeatOf(std::string_view frame)
{
    return lan::OnlineSeatOf(frame);
}

std::optional<ParsedMessage> ParseGameFrame(std::string_view frame)
{
    return lan::ParseOnlineGameFrame(frame);
}

std::optional<SeatResults> ParseResultFrame(std::string_view frame)
{
    // A result frame needs a seat, a leading 'o' and a pass of lan::OnlinePaddedFrom at offset 16.
    // Offsets 1 to 15 hold three five-character fields, one per seat.
    if (!SeatOf(frame) || frame.front() != 'o' || !lan::OnlinePaddedFrom(frame, 16)) return std::nullopt;
    SeatResults results {};
    for (int s = 1; s <= 3; ++s) {
        const std::string_view field = frame.substr(1 + 5 * (s - 1), 5);
        // Right-aligned: spaces, an optional minus, then digits to the end of the field.
        std::size_t i = 0;
        while (i < field.size() && field[i] == ' ') ++i;
        bool negative = false;
        if (i < field.size() && field[i] == '-') {
            negative = true;
            ++i;
        }
        // A field of only spaces, or of spaces and a lone minus, has no digits and fails the whole
        // frame; e.g. "  -12" gives -12.
        if (i == field.size()) return std::nullopt;
        int value = 0;
        // A field holds at most five digits, so value stays well within int.
        for (; i < field.size(); ++i) {
            if (field[i] < '0' || field[i] > '9') return std::nullopt;
            value = value * 10 + (field[i] - '0');
        }
        results[s] = negative ? -value : value;
    }
    return results;
}

int ParseConnectFrame(std::string_view frame)
{
    const int seat = SeatOf(frame);
    const std::size_t digit = lan::kOnlineConnect.size();
    if (!seat || !StartsWith(frame, lan::kOnlineConnect)) return 0;
    // The character right after the connect prefix must be the digit of the seat SeatOf read;
    // otherwise the result is 0.
    if (frame[digit] != Digit(seat) || !lan::OnlinePaddedFrom(frame, digit + 1)) return 0;
    return seat;
}

} // namespace corvane::gameserver
