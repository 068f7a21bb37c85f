/*
 * Keeps unfinished bytes between reads and cuts whole pieces from the front: a piece starting with
 * 'b' is a deal of kDealLength, any other is a frame. A short remainder waits for the next read.
 */
#include "ServerStream.h"

#include "OnlineFrame.h"

namespace corvane::gameserver {

std::vector<std::string> ServerStream::Take(std::string_view bytes)
{
    buffer_.append(bytes);
    std::vector<std::string> pieces;
    std::size_t at = 0;
    for (;;) {
        if (at >= buffer_.size()) break;
        const std::size_t length = buffer_[at] == 'b' ? kDealLength : kFrameLength;
        if (buffer_.size() - at < length) break;
        pieces.push_back(buffer_.substr(at, length));
        at += length;
    }
    buffer_.erase(0, at);
    return pieces;
}

} // namespace corvane::gameserver
