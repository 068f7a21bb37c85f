// The game server's side of the frames (lan/OnlineFrames writes the frames of both sides): every
// frame a seat sends is 20 characters, its text padded with "#" and its 20th character the sender's seat
// digit; the server's deal is the 73-character deal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Effects.h"
#include "engine/GameRecord.h"
#include "lan/OnlineFrames.h"
#include "lan/TableMessage.h"

namespace corvane::gameserver {

inline constexpr std::size_t kFrameLength = lan::kOnlineFrameLength;

using SeatResults = OneBased<int, 3>;

// What a seat's frame asks for, told by its text.
enum class FrameKind {
    Game, // "h…": a decision of the table
    Chat, // "s" + text
    NextDeal, // "bnext"
    Results, // "o" + three results in seat order
    TimeOut, // "TOut"
    Leave, // "disA"
    Connect, // "connect" + seat
    Unknown,
};
FrameKind KindOf(std::string_view frame);

// The text padded with "#" to 20 characters, the 20th the seat digit (a longer text is cut).
std::string Frame(std::string_view text, int seat);
std::string GameFrame(Message m, Byte param, int seat);
// "o", each result right-aligned in five characters, in seat order.
std::string ResultFrame(const SeatResults& bySeat, int seat);
std::string AbortFrame(int seat); // "abort" + seat: that seat left the game
std::string TimeOutFrame(int seat); // "TOut" with the seat whose clock ran out in character 20
std::string EndFrame(); // "e": the game is over on the server
std::string RefusedFrame(int seat); // "refused": the seat's frame was not accepted; the server hangs up
std::string WaitFrame(int seat, int seconds); // "wait" + seat + two digits: the seat is away, so long at most
std::string ReadyFrame(int seat); // "ready" + seat: the seat is back, play goes on
std::string ConnectFrame(int seat); // "connect" + seat

// The seat digit in character 20, or 0.
int SeatOf(std::string_view frame);
// A game frame: the tag (and parameter) at the head, "#" up to the seat digit.
std::optional<ParsedMessage> ParseGameFrame(std::string_view frame);
std::optional<SeatResults> ParseResultFrame(std::string_view frame);
// The seat a "connect" frame asks for (its digit after "connect" and in character 20 must agree), or 0.
int ParseConnectFrame(std::string_view frame);

} // namespace corvane::gameserver
