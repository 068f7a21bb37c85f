// A player's side of the game server's stream: cuts it into the 73-character deals and the 20-character
// frames, so a deal and a frame in one read, or a frame split over two, are each taken once and whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::gameserver {

class ServerStream {
public:
    std::vector<std::string> Take(std::string_view bytes);

private:
    std::string buffer_;
};

} // namespace corvane::gameserver
