/*
 * Composes the built-in waltz as MIDI data. Score lists forty bars, each a chord plus melody steps
 * in beats. ComposeMidiSong walks them once, turning the melody into flute and harp notes and the
 * chord into bass, guitar, string and percussion parts, each in its own SmfTrack. A conductor
 * track holds the tempo, the 3/4 time and the key. Instruments enter at fixed bars, and every
 * track is ended at the same tick after the last bar.
 */
#include "Tune.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "SmfWriter.h"

namespace corvane::tune {

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kBeatsPerBar = 3;
// 1440 ticks a bar.
constexpr Tick kBar = kTicksPerQuarter * kBeatsPerBar;
constexpr int kMicrosecondsPerQuarter = 500000; // 120 beats a minute: forty bars make a minute

// General MIDI programs (numbered from 0) and drum keys.
enum Program { Guitar = 24, AcousticBass = 32, StringEnsemble = 48, Harp = 46, Flute = 73 };
enum Drum { Kick = 35, Tambourine = 54, Shaker = 70 };
// Channel 9 is the General MIDI percussion channel, where keys choose drums.
enum Channel { MelodyCh = 0, HarpCh = 1, GuitarCh = 2, BassCh = 3, StringsCh = 4, DrumCh = 9 };
enum Cc { Volume = 7, Pan = 10, Reverb = 91, Chorus = 93 };

// One melody note: a name such as "F#5" ("r" for a rest) and its length in beats.
struct Step {
    std::string_view note;
    double beats;
};

// One bar: its chord and its melody.
struct Bar {
    std::string_view chord;
    std::vector<Step> melody;
};

int Key(std::string_view name)
{
    // Pitch classes with C as 0, indexed by letter - 'A'. Example: "F#5" is F = 5, sharp 6, octave
    // 5, so 12 · 6 + 6 = 78; "B4" is 71.
    static constexpr std::array<int, 7> kPitch {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note name");
    int pitch = kPitch[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t i = 1;
    if (name[i] == '#') ++pitch, ++i;
    else if (name[i] == 'b') --pitch, ++i;
    const int octave = name[i] - '0';
    return 12 * (octave + 1) + pitch;
}

// The pitch classes of a chord, root first.
std::vector<int> ChordPitches(std::string_view chord)
{
    // Appending octave 0 lets Key parse the root letter alone: "E" becomes "E0" = 16, pitch class
    // 4. Only the first character is the root, and the kind is everything after it.
    const int root = Key(std::string(chord.substr(0, 1)) + "0") % 12;
    const std::string_view kind = chord.substr(1);
    // Major adds 4 and 7 semitones, minor 3 and 7, and the seventh chord also 10, so Em gives {4,
    // 7, 11}. Any other kind throws.
    if (kind.empty()) return {root, (root + 4) % 12, (root + 7) % 12};
    if (kind == "m") return {root, (root + 3) % 12, (root + 7) % 12};
    if (kind == "7") return {root, (root + 4) % 12, (root + 7) % 12, (root + 10) % 12};
    throw std::invalid_argument("unknown chord");
}

// Each pitch class placed in [low, low + 12).
std::vector<int> Voiced(const std::vector<int>& pitches, int low)
{
    std::vector<int> keys;
    for (const int p : pitches)
        keys.push_back(low + ((p - low) % 12 + 12) % 12);
    return keys;
}

// The piece: A (two phrases) – B in the relative major – A again, forty bars.
std::vector<Bar> Score()
{
    const std::vector<Bar> a1 {
        {"Em", {{"B4", 1}, {"E5", 1}, {"F#5", 1}}},
        {"Em", {{"G5", 1.5}, {"F#5", 0.5}, {"E5", 1}}},
        {"D", {{"F#5", 1}, {"A5", 1}, {"F#5", 1}}},
        {"D", {{"D5", 2}, {"E5", 0.5}, {"F#5", 0.5}}},
        {"C", {{"G5", 1}, {"E5", 1}, {"C5", 1}}},
        {"Am", {{"A4", 1}, {"C5", 1}, {"E5", 1}}},
        {"B7", {{"D#5", 1}, {"F#5", 1}, {"A5", 1}}},
        {"B7", {{"G5", 1}, {"F#5", 2}}},
    };
    const std::vector<Bar> a2 {
        {"Em", {{"B4", 1}, {"E5", 1}, {"F#5", 1}}},
        {"Em", {{"G5", 1.5}, {"F#5", 0.5}, {"E5", 1}}},
        {"D", {{"F#5", 1}, {"A5", 1}, {"D6", 1}}},
        {"G", {{"B5", 2}, {"A5", 0.5}, {"G5", 0.5}}},
        {"C", {{"E5", 1}, {"G5", 1}, {"C6", 1}}},
        {"Am", {{"A5", 1.5}, {"G5", 0.5}, {"E5", 1}}},
        {"B7", {{"F#5", 1}, {"D#5", 1}, {"F#5", 1}}},
        {"Em", {{"E5", 3}}},
    };
    const std::vector<Bar> b {
        {"G", {{"D5", 1}, {"G5", 1}, {"B5", 1}}},
        {"G", {{"D6", 1.5}, {"C6", 0.5}, {"B5", 1}}},
        {"C", {{"C6", 1}, {"G5", 1}, {"E5", 1}}},
        {"D", {{"F#5", 1.5}, {"G5", 0.5}, {"A5", 1}}},
        {"G", {{"B5", 1}, {"G5", 1}, {"D5", 1}}},
        {"Em", {{"E5", 1}, {"G5", 1}, {"B5", 1}}},
        {"Am", {{"C6", 1}, {"B5", 0.5}, {"A5", 0.5}, {"E5", 1}}},
        {"D", {{"F#5", 2}, {"D5", 1}}},
        {"G", {{"D5", 1}, {"G5", 1}, {"B5", 1}}},
        {"G", {{"D6", 1.5}, {"C6", 0.5}, {"B5", 1}}},
        {"C", {{"C6", 1}, {"B5", 1}, {"A5", 1}}},
        {"Bm", {{"B5", 1.5}, {"A5", 0.5}, {"F#5", 1}}},
        {"C", {{"G5", 1}, {"E5", 1}, {"C5", 1}}},
        {"Am", {{"C5", 1}, {"E5", 1}, {"A5", 1}}},
        {"B7", {{"A5", 1}, {"F#5", 1}, {"D#5", 1}}},
        {"B7", {{"F#5", 2}, {"r", 1}}},
    };
    std::vector<Bar> score;
    // a1, a2, b and a2 again make 8 + 8 + 16 + 8 = 40 bars.
    for (const auto* part : {&a1, &a2, &b, &a2})
        score.insert(score.end(), part->begin(), part->end());
    return score;
}

Tick Beats(double beats)
{
    // Rounded to whole ticks: 1.5 beats is 720 and 0.25 is 120.
    return static_cast<Tick>(std::lround(beats * kTicksPerQuarter));
}

// A little life in the dynamics, the same every build: a slow swell over each four bars.
int Swell(int bar, int base)
{
    static constexpr std::array<int, 4> kShape {0, 4, 6, 2};
    // Bar 5 falls on 5 % 4 = 1, so a base of 76 becomes 80.
    return base + kShape[static_cast<std::size_t>(bar % 4)];
}

void SetUp(SmfTrack& t, int channel, int program, int volume, int pan, int reverb)
{
    // The drum channel gets no program change.
    if (channel != DrumCh) t.Program(0, channel, program);
    // All set-up events are at tick 0 with Setup rank, so they precede any note at tick 0 in the
    // same track.
    t.Controller(0, channel, Volume, volume);
    t.Controller(0, channel, Pan, pan);
    t.Controller(0, channel, Reverb, reverb);
    t.Controller(0, channel, Chorus, 20);
}

} // namespace

std::vector<std::uint8_t> ComposeMidiSong()
{
    const std::vector<Bar> score = Score();
    const int bars = static_cast<int>(score.size());
    // Bars count from 0: drums enter at bar 8 with the second A phrase, and harp and strings enter
    // at bar 16 with the B part.
    const int harpFrom = 16; // the harp joins for the middle part and the return
    const int drumsFrom = 8;
    const int stringsFrom = 16;

    SmfTrack conductor("MidiSong");
    conductor.Tempo(0, kMicrosecondsPerQuarter);
    // The denominator is a power of two: 2² = 4 gives 3/4. The key is one sharp, minor.
    conductor.TimeSignature(0, kBeatsPerBar, 2);
    conductor.KeySignature(0, 1, true);

    SmfTrack melody("Flute");
    SetUp(melody, MelodyCh, Flute, 100, 64, 60);
    SmfTrack harp("Harp");
    SetUp(harp, HarpCh, Harp, 80, 84, 70);
    SmfTrack guitar("Guitar");
    SetUp(guitar, GuitarCh, Guitar, 85, 44, 50);
    SmfTrack bass("Bass");
    SetUp(bass, BassCh, AcousticBass, 100, 64, 30);
    SmfTrack strings("Strings");
    SetUp(strings, StringsCh, StringEnsemble, 70, 90, 80);
    SmfTrack drums("Percussion");
    SetUp(drums, DrumCh, 0, 75, 64, 40);

    for (int i = 0; i < bars; ++i) {
        const Bar& bar = score[static_cast<std::size_t>(i)];
        const Tick start = static_cast<Tick>(i) * kBar;
        const std::vector<int> chord = ChordPitches(bar.chord);

        // The melody, slightly detached; the first note of a bar leans a little.
        Tick at = start;
        for (const Step& s : bar.melody) {
            const Tick length = Beats(s.beats);
            // A rest only advances time.
            if (s.note != "r") {
                const int key = Key(s.note);
                // The first note of a bar starts from 86 and the others from 76, both raised by
                // Swell.
                const int velocity = Swell(i, at == start ? 86 : 76);
                // Each note loses a twelfth of its length, leaving a gap: a 480-tick beat sounds
                // for 440.
                melody.Note(at, length - length / 12, MelodyCh, key, velocity);
                // The harp doubles the melody an octave lower and 20 softer, at full length, so a
                // release and the next strike can share a tick.
                if (i >= harpFrom) harp.Note(at, length, HarpCh, key - 12, velocity - 20);
            }
            at += length;
        }
        // The steps of every bar must add up to exactly 1440 ticks, or each later bar would be
        // shifted; a wrong score throws here before anything is written.
        if (at != start + kBar) throw std::logic_error("a bar of the melody is not three beats long");

        // Oom-pah-pah: the bass on the first beat (root, then the fifth when the chord stays), the
        // guitar's chord on the second and third.
        const bool sameAsBefore = i > 0 && score[static_cast<std::size_t>(i - 1)].chord == bar.chord;
        // Example: bar 1 repeats Em, so the bass takes chord[2] = 11 placed from key 36, giving
        // 47; bar 0 takes the root 4, giving 40.
        const int bassKey = Voiced({chord[sameAsBefore ? 2 : 0]}, 36)[0];
        bass.Note(start, Beats(1.8), BassCh, bassKey, Swell(i, 84));
        // Guitar chords are voiced from key 52, so Em gives 52, 55 and 59; the second beat is
        // played louder than the third.
        for (int beat = 1; beat < kBeatsPerBar; ++beat)
            for (const int key : Voiced(chord, 52))
                guitar.Note(start + Beats(beat), Beats(0.8), GuitarCh, key, Swell(i, beat == 1 ? 58 : 50));

        if (i >= stringsFrom)
            for (const int key : Voiced({chord[0], chord[1], chord[2]}, 55))
                strings.Note(start, kBar, StringsCh, key, 44);

        if (i >= drumsFrom) {
            drums.Note(start, Beats(0.5), DrumCh, Kick, Swell(i, 66));
            const bool lastBar = i == bars - 1;
            // The last bar keeps only the kick under the held final note.
            if (!lastBar) {
                drums.Note(start + Beats(1), Beats(0.25), DrumCh, Tambourine, 38);
                drums.Note(start + Beats(2), Beats(0.25), DrumCh, Tambourine, 32);
                drums.Note(start + Beats(2.5), Beats(0.25), DrumCh, Shaker, 30);
            }
        }
    }

    // 40 bars of 1440 ticks is 57600 ticks; at 500000 µs a quarter that is 120 quarters, 60 s.
    const Tick end = static_cast<Tick>(bars) * kBar;
    // The tracks appear in the file in this order, conductor first.
    return WriteSmf({conductor, melody, harp, guitar, bass, strings, drums}, kTicksPerQuarter, end);
}

} // namespace corvane::tune
