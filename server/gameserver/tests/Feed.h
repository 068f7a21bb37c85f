// Hands what the server sent to a rule-playing seat the way a player's computer reads it: through the
// seat's own frame reader, which must be able to read it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lan/OnlineFrames.h"
#include "server/gameserver/RuleBotSeat.h"

namespace corvane::gameserver::testing {

inline std::vector<std::string> Feed(RuleBotSeat& bot, const std::string& bytes)
{
    const lan::OnlinePiece piece = lan::ReadServerFrame(bytes);
    const auto* frame = std::get_if<lan::ServerFrame>(&piece);
    EXPECT_TRUE(frame) << "a seat cannot read what the server sent: " << bytes;
    return frame ? bot.Receive(*frame) : std::vector<std::string> {};
}

} // namespace corvane::gameserver::testing
