/*
 * Parses Standard MIDI File bytes back into an SmfInfo: the header's format and division, every
 * tempo change, and for each track its name, programs, end tick and notes paired from strike to
 * release. A Cursor reads within a bound, so a track cannot read into the next chunk. Parsing
 * stops at the first problem, with Fail recording the reason in info.error and the partial info
 * returned. Seconds then converts ticks to time through the collected tempos.
 */
#include "SmfReader.h"

#include <algorithm>

namespace corvane::tune::testing {

namespace {

struct Cursor {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at;
    std::size_t end;

    bool Has(std::size_t n) const { return at + n <= end; }
    // Big reads without checking; every caller checks Has first.
    std::uint32_t Big(int n)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | bytes[at++];
        return v;
    }
    // At most four bytes are read, the limit of a delta. A fourth byte with the high bit set, or
    // the track's end, gives nullopt.
    std::optional<std::uint32_t> VarLen()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Has(1)) return std::nullopt;
            const std::uint8_t b = bytes[at++];
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        return std::nullopt;
    }
};

std::string Fail(SmfInfo& info, std::string why)
{
    info.error = why;
    return why;
}

} // namespace

std::uint32_t SmfInfo::LastTick() const
{
    std::uint32_t last = 0;
    for (const SmfTrackInfo& t : tracks)
        last = std::max(last, t.endTick);
    return last;
}

double SmfInfo::Seconds(std::uint32_t tick) const
{
    double seconds = 0;
    std::uint32_t from = 0;
    // 500000 µs a quarter applies until the first tempo change.
    int tempo = 500000;
    for (const auto& [at, us] : tempos) {
        if (at >= tick) break;
        // Each tempo change before tick closes a span timed at the tempo in force until then.
        // Example: division 480, no changes, tick 1440 gives 1440 · 500000 / 480 / 1e6 = 1.5 s.
        seconds += double(at - from) * tempo / division / 1e6;
        from = at;
        tempo = us;
    }
    return seconds + double(tick - from) * tempo / division / 1e6;
}

SmfInfo ReadSmf(const std::vector<std::uint8_t>& bytes)
{
    SmfInfo info;
    Cursor c {bytes, 0, bytes.size()};
    auto chunk = [&](const char* id) -> std::optional<std::size_t> {
        // This checks the ID and that the declared length fits in what is left, leaving the cursor
        // on the chunk's first body byte.
        if (!c.Has(8) || !std::equal(id, id + 4, bytes.begin() + static_cast<long>(c.at))) return std::nullopt;
        c.at += 4;
        const std::uint32_t length = c.Big(4);
        if (!c.Has(length)) return std::nullopt;
        return length;
    };
    const auto headerLength = chunk("MThd");
    if (!headerLength || *headerLength != 6) {
        Fail(info, "no header chunk of length 6");
        return info;
    }
    info.format = static_cast<int>(c.Big(2));
    const std::uint32_t trackCount = c.Big(2);
    info.division = static_cast<int>(c.Big(2));
    // Zero, or a value with the top bit set, is not ticks per quarter and is rejected.
    if (info.division <= 0 || info.division >= 0x8000) {
        Fail(info, "division is not in ticks per quarter");
        return info;
    }
    for (std::uint32_t n = 0; n < trackCount; ++n) {
        const auto length = chunk("MTrk");
        if (!length) {
            Fail(info, "track " + std::to_string(n) + ": no track chunk or its length runs past the file");
            return info;
        }
        // Each track gets its own cursor bounded by its chunk length, while c skips straight to
        // the next chunk.
        Cursor t {bytes, c.at, c.at + *length};
        c.at += *length;
        SmfTrackInfo track;
        std::uint32_t now = 0;
        std::uint8_t running = 0;
        bool ended = false;
        // Sounding notes are keyed by channel and key.
        std::map<std::pair<int, int>, SmfNote> sounding;
        while (t.at < t.end && !ended) {
            const auto delta = t.VarLen();
            if (!delta || !t.Has(1)) {
                Fail(info, "track " + std::to_string(n) + ": a cut delta time");
                return info;
            }
            now += *delta;
            std::uint8_t status = bytes[t.at];
            // A byte with the high bit set is a new status. Otherwise running status reuses the
            // last channel status, and the byte is data.
            if (status & 0x80)
                ++t.at;
            else if (running)
                status = running;
            else {
                Fail(info, "data byte without a status");
                return info;
            }
            if (status == 0xFF) {
                if (!t.Has(1)) return Fail(info, "cut meta event"), info;
                const std::uint8_t type = bytes[t.at++];
                const auto len = t.VarLen();
                if (!len || !t.Has(*len)) return Fail(info, "meta event runs past its track"), info;
                const std::size_t data = t.at;
                t.at += *len;
                // End of track records the tick and stops this track's loop.
                if (type == 0x2F) {
                    ended = true;
                    track.endTick = now;
                } else if (type == 0x03) {
                    track.name.assign(bytes.begin() + long(data), bytes.begin() + long(data + *len));
                } else if (type == 0x51 && *len == 3) {
                    // Tempos from every track go into one map keyed by tick, and a later one at
                    // the same tick replaces an earlier one.
                    info.tempos[now] = int(bytes[data] << 16 | bytes[data + 1] << 8 | bytes[data + 2]);
                }
                // Meta and system exclusive events cancel running status.
                running = 0;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                const auto len = t.VarLen();
                if (!len || !t.Has(*len)) return Fail(info, "cut system exclusive"), info;
                t.at += *len;
                running = 0;
                continue;
            }
            running = status;
            const int kind = status & 0xF0;
            const int channel = status & 0x0F;
            // Program change and channel pressure carry one data byte; the rest carry two.
            const std::size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (!t.Has(dataBytes)) return Fail(info, "cut channel event"), info;
            const int d1 = bytes[t.at];
            const int d2 = dataBytes == 2 ? bytes[t.at + 1] : 0;
            if (d1 > 127 || d2 > 127) return Fail(info, "data byte above 127"), info;
            t.at += dataBytes;
            // A note-on with velocity 0 falls through to the release branch.
            if (kind == 0x90 && d2 > 0) {
                // Striking a key already sounding on that channel is an error; the writer ranks
                // releases before note-ons at one tick, so its repeated notes do not trip this.
                if (sounding.count({channel, d1})) return Fail(info, "a note struck again while sounding"), info;
                sounding[{channel, d1}] = SmfNote {now, now, channel, d1, d2};
            } else if (kind == 0x80 || kind == 0x90) {
                const auto it = sounding.find({channel, d1});
                if (it == sounding.end()) return Fail(info, "a release of a note not sounding"), info;
                it->second.end = now;
                track.notes.push_back(it->second);
                sounding.erase(it);
            } else if (kind == 0xC0) {
                track.programs.push_back(d1);
            }
        }
        if (!ended) return Fail(info, "track " + std::to_string(n) + " has no end-of-track event"), info;
        // The end-of-track event must be the last bytes of its chunk.
        if (t.at != t.end) return Fail(info, "bytes after the end of track " + std::to_string(n)), info;
        if (!sounding.empty()) return Fail(info, "track " + std::to_string(n) + " ends with notes sounding"), info;
        info.tracks.push_back(std::move(track));
    }
    // Trailing bytes set the error, but the parsed tracks are still returned.
    if (c.at != bytes.size()) Fail(info, "bytes after the last track");
    return info;
}

} // namespace corvane::tune::testing
