// Cuts the bytes a seat sends into whole 20-character frames: a frame split over reads is handed on
// once it is complete, several frames in one read each once, in order. Nothing is ever handed on half.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::gameserver {

class FrameAssembler {
public:
    // Appends what arrived and returns every frame completed by it, in order.
    std::vector<std::string> Take(std::string_view bytes);
    // The bytes of a frame begun but not complete yet (always fewer than one frame).
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
};

} // namespace corvane::gameserver
