// The frames of the game-server table: every frame a seat sends is 20 characters, its text padded with
// "#" and its 20th character the sender's seat digit; the server's deal is the 73-character deal laid out
// by seat. OnlineStream cuts what the server sends into whole frames by these lengths, so a frame split
// over reads is taken once when complete and a deal behind a game frame in one read is taken after it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "MessageStream.h"
#include "TableMessage.h"
#include "engine/Effects.h"
#include "engine/GameRecord.h"

namespace corvane::lan {

inline constexpr std::size_t kOnlineFrameLength = 20;
inline constexpr std::size_t kOnlineDealLength = 73;
inline constexpr std::size_t kOnlineChatLength = 15;

// The text padded with "#" to 20 characters and the seat digit written over the 20th (a longer text is cut).
std::string OnlineFrame(std::string_view text, int seat);
std::string OnlineGameFrame(Message m, Byte param, int seat);
// "o" and the three results in seat order, each right-aligned in five characters.
std::string OnlineResultFrame(const std::array<int, 3>& bySeat, int seat);
// "s" and at most 15 characters; a "#" would cut the line on every receiver, so it is left out.
std::string OnlineChatFrame(std::string_view text, int seat);

// The words that open the frames a seat and the server write, so both sides read the same texts.
inline constexpr std::string_view kOnlineConnect = "connect";
inline constexpr std::string_view kOnlineNextDeal = "bnext";
inline constexpr std::string_view kOnlineTimeOut = "TOut";
inline constexpr std::string_view kOnlineLeave = "disA";
inline constexpr std::string_view kOnlineAbort = "abort";
inline constexpr std::string_view kOnlineWait = "wait";
inline constexpr std::string_view kOnlineReady = "ready";
inline constexpr std::string_view kOnlineRefused = "refused";
inline constexpr std::string_view kOnlineEnd = "e";

std::string OnlineConnectFrame(int seat); // "connect" + seat: the place a seat takes
std::string OnlineNextDealFrame(int seat); // "bnext": seat 1 asks for the next deal
std::string OnlineTimeOutFrame(int seat); // "TOut" with the seat whose clock ran out in character 20
std::string OnlineLeaveFrame(int seat); // "disA": the seat leaves its place
std::string OnlineAbortFrame(int seat); // "abort" + seat: that seat left the game
// "wait" + seat + two digits: the seat is away, so long at most (the seconds are held to 0-99).
std::string OnlineWaitFrame(int seat, int seconds);
std::string OnlineReadyFrame(int seat); // "ready" + seat: the seat is back, play goes on
std::string OnlineRefusedFrame(int seat); // "refused": the seat's frame was not accepted; the server hangs up
std::string OnlineEndFrame(); // "e": the game is over on the server

// The seat digit in character 20 of a whole frame, or 0.
int OnlineSeatOf(std::string_view frame);
// Whether a whole frame holds only "#" from character `from` (0-based) up to its seat digit.
bool OnlinePaddedFrom(std::string_view frame, std::size_t from);
// A game frame: "h", the tag (and parameter) at the head, "#" up to the seat digit; its origin is that seat.
std::optional<ParsedMessage> ParseOnlineGameFrame(std::string_view frame);

// What the server sent.
enum class ServerFrameKind {
    Game, // a decision of another seat
    Deal, // a new deal
    Chat, // a line of another seat
    Results, // seat 1's results, relayed
    End, // "e": the game is over on the server
    Abort, // "abort" + seat: that seat left
    TimeOut, // "TOut" relayed: that seat's clock ran out
    Refused, // "refused": this seat's frame was not accepted; the server hangs up
    Away, // "wait" + seat + seconds: that seat lost its connection and may come back
    Back, // "ready" + seat: it came back, play goes on
};

struct ServerFrame {
    ServerFrameKind kind = ServerFrameKind::End;
    std::string bytes; // the whole frame
    int seat = 0; // the seat the frame names or came from; 0 when none
    Message message = Message::Begin; // Game
    Byte param = 0; // Game
    Deck deck {}; // Deal
    std::string text; // Chat, cut at the first "#"
    int seconds = 0; // Away
};

using OnlinePiece = std::variant<ServerFrame, Dropped>;

class OnlineStream {
public:
    // Appends what arrived and takes every frame completed by it, in order.
    std::vector<OnlinePiece> Take(std::string_view bytes);
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
};

// One whole frame (20 characters, or 73 for a deal) read as the server's; Dropped when it is none.
OnlinePiece ReadServerFrame(std::string_view frame);

} // namespace corvane::lan
