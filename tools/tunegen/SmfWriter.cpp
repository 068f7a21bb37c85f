/*
 * Builds Standard MIDI File bytes in memory. Each SmfTrack collects events as raw bytes tagged
 * with a tick and a rank, and nothing is encoded until Chunk copies and sorts them, writes delta
 * times and wraps them in an MTrk chunk. WriteSmf puts an MThd header in front and asks every
 * track for its chunk with the same end tick. The range checks throw std::out_of_range while
 * events are being added, before any file bytes exist.
 */
#include "SmfWriter.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::tune {

namespace {

constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kMetaTrackName = 0x03;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaTimeSignature = 0x58;
constexpr std::uint8_t kMetaKeySignature = 0x59;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kController = 0xB0;
constexpr std::uint8_t kProgram = 0xC0;

std::uint8_t DataByte(int value)
{
    // Any value outside 0..127 throws, since a data byte must keep its high bit clear.
    if (value < 0 || value > 127) throw std::out_of_range("MIDI data byte out of range");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t Status(std::uint8_t kind, int channel)
{
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    // The channel goes in the low four bits of the status byte: note-on on channel 9 gives 0x99.
    return static_cast<std::uint8_t>(kind | channel);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendChunk(std::vector<std::uint8_t>& out, const char (&id)[5], const std::vector<std::uint8_t>& body)
{
    // Only the four ID characters are written, not the terminating null; the length that follows
    // is the body size, big-endian.
    out.insert(out.end(), id, id + 4);
    AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

} // namespace

void AppendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Four 7-bit groups hold at most 0x0FFFFFFF. Groups are gathered lowest first and written
    // highest first, so 480 gives the groups 0x60 and 0x03 and the bytes 0x83 0x60, while 0 gives
    // the single byte 0x00.
    if (value > 0x0FFFFFFF) throw std::out_of_range("MIDI delta time too large");
    std::uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 1)
        out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

SmfTrack::SmfTrack(std::string name)
    : name_(std::move(name))
{
}

void SmfTrack::Add(Tick at, Rank rank, std::vector<std::uint8_t> bytes)
{
    events_.push_back(Event {at, rank, std::move(bytes)});
}

void SmfTrack::Tempo(Tick at, int microsecondsPerQuarter)
{
    std::vector<std::uint8_t> b {kMeta, kMetaTempo, 3};
    // Three bytes of microseconds per quarter: 500000 is written as 07 A1 20.
    AppendBigEndian(b, static_cast<std::uint32_t>(microsecondsPerQuarter), 3);
    Add(at, Rank::Meta, std::move(b));
}

void SmfTrack::TimeSignature(Tick at, int numerator, int denominatorPower)
{
    // 24 clocks per metronome click, 8 thirty-seconds per quarter.
    Add(at, Rank::Meta,
        {kMeta, kMetaTimeSignature, 4, DataByte(numerator), DataByte(denominatorPower), 24, 8});
}

void SmfTrack::KeySignature(Tick at, int sharps, bool minor)
{
    // Going through int8_t stores a negative count as a two's-complement byte.
    Add(at, Rank::Meta,
        {kMeta, kMetaKeySignature, 2, static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)),
            static_cast<std::uint8_t>(minor ? 1 : 0)});
}

void SmfTrack::Program(Tick at, int channel, int program)
{
    Add(at, Rank::Setup, {Status(kProgram, channel), DataByte(program)});
}

void SmfTrack::Controller(Tick at, int channel, int controller, int value)
{
    Add(at, Rank::Setup, {Status(kController, channel), DataByte(controller), DataByte(value)});
}

void SmfTrack::Note(Tick at, Tick length, int channel, int key, int velocity)
{
    // Velocity 0 is rejected because a note-on with velocity 0 reads as a release; the release
    // itself is sent with velocity 64.
    if (length == 0 || velocity < 1) throw std::out_of_range("an empty note");
    Add(at, Rank::NoteOn, {Status(kNoteOn, channel), DataByte(key), DataByte(velocity)});
    Add(at + length, Rank::NoteOff, {Status(kNoteOff, channel), DataByte(key), 64});
}

std::vector<std::uint8_t> SmfTrack::Chunk(Tick end) const
{
    std::vector<Event> sorted = events_;
    // The stable sort keeps events that share a tick and rank in the order they were added.
    // Because releases rank before note-ons, a note can end and the same key start again on one
    // tick without overlapping.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.at != b.at ? a.at < b.at : a.rank < b.rank;
    });
    // The end never falls before the last event, so the final delta cannot wrap around.
    if (!sorted.empty()) end = std::max(end, sorted.back().at);

    std::vector<std::uint8_t> body;
    // The track name goes first, at delta 0.
    AppendVarLen(body, 0);
    body.push_back(kMeta);
    body.push_back(kMetaTrackName);
    AppendVarLen(body, static_cast<std::uint32_t>(name_.size()));
    body.insert(body.end(), name_.begin(), name_.end());
    Tick now = 0;
    for (const Event& e : sorted) {
        // Deltas are never negative because the events are sorted by tick.
        AppendVarLen(body, e.at - now);
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        now = e.at;
    }
    AppendVarLen(body, end - now);
    body.insert(body.end(), {kMeta, kMetaEndOfTrack, 0});

    std::vector<std::uint8_t> chunk;
    AppendChunk(chunk, "MTrk", body);
    return chunk;
}

std::vector<std::uint8_t> WriteSmf(const std::vector<SmfTrack>& tracks, int ticksPerQuarter, Tick end)
{
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, 1, 2); // format 1: simultaneous tracks
    AppendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(header, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    std::vector<std::uint8_t> file;
    AppendChunk(file, "MThd", header);
    for (const SmfTrack& t : tracks) {
        // Every track gets the same end, so all tracks stop together unless one has later events.
        const std::vector<std::uint8_t> chunk = t.Chunk(end);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

} // namespace corvane::tune
