/*
 * Holds at most one partial frame in buffer_ between reads. Take completes that frame first, then
 * cuts whole frames from the input and keeps the tail.
 */
#include "FrameAssembler.h"

#include "OnlineFrame.h"

namespace corvane::gameserver {

std::vector<std::string> FrameAssembler::Take(std::string_view bytes)
{
    std::vector<std::string> frames;
    // Whole frames straight from the read, without copying them through the buffer first.
    if (!buffer_.empty()) {
        // E.g. with 12 bytes buffered, 8 are missing; a 30-byte read completes the frame, yields
        // one more and keeps 2.
        const std::size_t missing = kFrameLength - buffer_.size();
        if (bytes.size() < missing) {
            buffer_.append(bytes);
            return frames;
        }
        buffer_.append(bytes.substr(0, missing));
        bytes.remove_prefix(missing);
        frames.push_back(std::move(buffer_));
        buffer_.clear();
    }
    while (bytes.size() >= kFrameLength) {
        frames.emplace_back(bytes.substr(0, kFrameLength));
        bytes.remove_prefix(kFrameLength);
    }
    buffer_.assign(bytes);
    return frames;
}

} // namespace corvane::gameserver
