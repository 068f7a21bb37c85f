// Any bytes as what seats send: cut into frames whole whatever the reads (the same frames as in one read),
// and played at a seated table, which never breaks and sends a seat only whole frames and deals it can read.
#include "lan/OnlineFrames.h"
#include "server/gameserver/DeckSources.h"
#include "server/gameserver/FrameAssembler.h"
#include "server/gameserver/TableGame.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace corvane::gameserver;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The same stream in one read and in reads of sizes taken from the bytes themselves.
    FrameAssembler whole;
    const std::vector<std::string> expected = whole.Take(bytes);
    FrameAssembler pieces;
    std::vector<std::string> got;
    for (std::size_t at = 0; at < size;) {
        const std::size_t read = 1 + data[at] % 29;
        for (std::string& f : pieces.Take(bytes.substr(at, read)))
            got.push_back(std::move(f));
        at += read;
    }
    if (got != expected || whole.pending() != pieces.pending() || whole.pending() >= kFrameLength) std::abort();

    // Each frame from the seat its first byte picks; whatever the table answers cuts into whole pieces.
    TableGame game(SeededDeckSource(1), TableTimes {});
    Outbox out;
    for (int s = 1; s <= 3; ++s)
        game.Join(s, out);
    std::array<corvane::lan::OnlineStream, 3> streams;
    for (const std::string& frame : expected) {
        const int seat = 1 + static_cast<unsigned char>(frame[0]) % 3;
        if (game.presence(seat) != SeatPresence::Present) game.Join(seat, out);
        game.Receive(seat, frame, out);
        for (const auto& send : out.sends) {
            if (send.seat < 1 || send.seat > 3) std::abort();
            // A seat reads every piece whole, and none as something it must drop.
            const auto cut = streams[send.seat - 1].Take(send.bytes);
            if (cut.size() != 1) std::abort();
            const auto* frame = std::get_if<corvane::lan::ServerFrame>(&cut.front());
            if (!frame || frame->bytes != send.bytes) std::abort();
        }
        out = Outbox {};
    }
    return 0;
}
