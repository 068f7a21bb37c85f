// The sound layer: wave files, the built-in sounds, the player's two modes, and the spoken cards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "presentation/packs/PackFile.h"
#include "presentation/sound/BuiltInSounds.h"
#include "presentation/sound/PlaySoundRes.h"
#include "presentation/sound/VoiceNames.h"
#include "presentation/sound/VoiceReader.h"
#include "presentation/sound/WaveData.h"

namespace corvane {
namespace {

// Writes v as two little-endian bytes, keeping its low 16 bits, which is the byte order ReadWave
// reads.
QByteArray U16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
    return b;
}

// Like U16 but four bytes wide, so a declared size such as 0xFFFFFFF0 passes through unchanged.
QByteArray U32(qint64 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(static_cast<quint32>(v), b.data());
    return b;
}

// The size field is the body length, or `declared` when it is non-negative, so a test can claim
// more bytes than follow. An odd body gets the pad byte the reader skips.
QByteArray Chunk(const char* id, const QByteArray& body, qint64 declared = -1)
{
    QByteArray c = QByteArray(id, 4) + U32(declared < 0 ? body.size() : declared) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

// Builds a 16-byte format body in which byte rate and block align are derived from the other
// fields; 2 channels at 44100 Hz and 16 bits give 176400 and 4.
QByteArray Fmt(int code, int channels, int rate, int bits)
{
    return Chunk("fmt ",
        U16(code) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8) + U16(channels * bits / 8)
            + U16(bits));
}

// The RIFF size counts the WAVE tag plus the chunks.
QByteArray Riff(const QByteArray& chunks)
{
    return "RIFF" + U32(4 + chunks.size()) + "WAVE" + chunks;
}

TEST(WaveData, ReadsPcmAndRefusesEverythingElse)
{
    // 400 bytes is a whole number of frames for both mono and stereo, so each accepted case keeps
    // all of them.
    const QByteArray data(400, '\x10');
    // A 40-byte extensible format body whose PCM code 1 sits at offset 24, the place ReadWave
    // reads the sub-format from.
    const QByteArray extensible = Chunk("fmt ",
        U16(0xFFFE) + U16(1) + U32(16000) + U32(32000) + U16(2) + U16(16) + U16(22) + U16(16) + U32(4)
            + U16(1) + QByteArray(14, 0));
    struct Case {
        const char* what;
        QByteArray file;
        int rate; // 0: refused
        int channels;
        qsizetype bytes;
    };
    // In "data cut short" the chunk claims 100000 bytes but only 400 are kept. In "half a stereo
    // frame" 6 bytes drop to 4.
    const Case cases[] {
        {"mono", Riff(Fmt(1, 1, 22050, 16) + Chunk("data", data)), 22050, 1, 400},
        {"stereo", Riff(Fmt(1, 2, 44100, 16) + Chunk("data", data)), 44100, 2, 400},
        {"extensible PCM", Riff(extensible + Chunk("data", data)), 16000, 1, 400},
        {"a list chunk of odd length first", Riff(Chunk("LIST", "abc") + Fmt(1, 1, 8000, 16) + Chunk("data", data)),
            8000, 1, 400},
        {"data cut short", Riff(Fmt(1, 1, 22050, 16) + Chunk("data", data, 100000)), 22050, 1, 400},
        {"half a stereo frame at the end", Riff(Fmt(1, 2, 22050, 16) + Chunk("data", data.left(6))), 22050, 2, 4},
        {"empty", QByteArray(), 0, 0, 0},
        {"not RIFF", "RIFX" + Riff(Fmt(1, 1, 22050, 16)).mid(4), 0, 0, 0},
        {"no data", Riff(Fmt(1, 1, 22050, 16)), 0, 0, 0},
        {"data before fmt", Riff(Chunk("data", data) + Fmt(1, 1, 22050, 16)), 0, 0, 0},
        {"8 bits", Riff(Fmt(1, 1, 22050, 8) + Chunk("data", data)), 0, 0, 0},
        {"24 bits", Riff(Fmt(1, 1, 22050, 24) + Chunk("data", data)), 0, 0, 0},
        {"float", Riff(Fmt(3, 1, 22050, 32) + Chunk("data", data)), 0, 0, 0},
        {"three channels", Riff(Fmt(1, 3, 22050, 16) + Chunk("data", data)), 0, 0, 0},
        {"no channels", Riff(Fmt(1, 0, 22050, 16) + Chunk("data", data)), 0, 0, 0},
        {"rate zero", Riff(Fmt(1, 1, 0, 16) + Chunk("data", data)), 0, 0, 0},
        {"fmt cut short", Riff(Chunk("fmt ", QByteArray(10, 1))), 0, 0, 0},
        {"header only", QByteArray("RIFF\0\0\0\0WAVE", 12), 0, 0, 0},
        {"a chunk claiming 4 GB", Riff(Chunk("junk", "xx", 0xFFFFFFF0LL) + Fmt(1, 1, 22050, 16)), 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pcm = ReadWave(c.file);
        if (c.rate == 0) {
            EXPECT_FALSE(pcm.has_value()) << c.what;
            continue;
        }
        // ASSERT stops the test before the dereferences below if a good file is refused.
        ASSERT_TRUE(pcm.has_value()) << c.what;
        EXPECT_EQ(pcm->sampleRate, c.rate) << c.what;
        EXPECT_EQ(pcm->channels, c.channels) << c.what;
        EXPECT_EQ(pcm->samples.size(), c.bytes) << c.what;
    }
    // Every truncation of a good file is read or refused, never more.
    const QByteArray good = Riff(Fmt(1, 1, 22050, 16) + Chunk("data", data));
    for (qsizetype n = 0; n < good.size(); ++n) {
        const auto pcm = ReadWave(QByteArrayView(good).first(n));
        // n is the length of the whole prefix, so the samples can never exceed it. A prefix that
        // ends inside the data chunk may still be read, with only the samples that fit.
        if (pcm) EXPECT_LE(pcm->samples.size(), n);
    }
}

// Reads the bytes as signed 16-bit values scaled to roughly -1..1. A trailing odd byte is ignored.
std::vector<double> Samples(const PcmSound& pcm)
{
    std::vector<double> out;
    for (qsizetype i = 0; i + 1 < pcm.samples.size(); i += 2)
        out.push_back(qFromLittleEndian<qint16>(pcm.samples.constData() + i) / 32768.0);
    return out;
}

// Gives 0 for no samples; 20·log10 of this value is the dBFS level the test checks.
double Rms(const std::vector<double>& s)
{
    double sum = 0;
    for (const double v : s) sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// How often the sound crosses zero per second: a rough pitch, which tells a tick from a chord.
double Crossings(const std::vector<double>& s, int rate)
{
    int n = 0;
    // Each sign change between neighbouring samples counts once, and zero counts as positive.
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    // For example, 100 crossings over 22050 samples at 22050 Hz give 100 a second.
    return s.empty() ? 0 : n * static_cast<double>(rate) / static_cast<double>(s.size());
}

TEST(BuiltInSounds, EverySoundIsThereAudibleLevelMatchedAndItsOwn)
{
    std::vector<std::pair<double, double>> looks; // length, crossings
    // Each built-in sound is decoded from its own resource, so a file that ReadWave refuses fails
    // here.
    for (const SoundEntry& e : kSounds) {
        const auto pcm = ReadWave(BuiltInSoundFile(QString::fromLatin1(e.resource)));
        ASSERT_TRUE(pcm.has_value()) << e.resource;
        const auto s = Samples(*pcm);
        // A silent sound gives an RMS of 0 and a level of minus infinity, which fails the check
        // below.
        const double db = 20 * std::log10(Rms(s));
        // The level the generator aims at (-18.7 dBFS), give or take what the soft knee takes off.
        EXPECT_NEAR(db, -18.7, 1.0) << e.resource;
        const double ms = static_cast<double>(pcm->DurationMs());
        EXPECT_GE(ms, 40) << e.resource;
        EXPECT_LE(ms, 1600) << e.resource;
        // A waiting sound holds the table for its length.
        if (e.mode == SoundMode::Waiting) EXPECT_LE(ms, 900) << e.resource;
        // Each sound is compared with every earlier one. Two that agree within 15 ms in length and
        // within 40 crossings a second count as the same sound.
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const bool sameLength = std::abs(looks[i].first - ms) < 15;
            const bool samePitch = std::abs(looks[i].second - Crossings(s, pcm->sampleRate)) < 40;
            EXPECT_FALSE(sameLength && samePitch) << e.resource << " sounds like " << kSounds[i].resource;
        }
        looks.emplace_back(ms, Crossings(s, pcm->sampleRate));
    }
    // The card sound is heard for every card that moves: it must be short.
    EXPECT_LE(ReadWave(BuiltInSoundFile("WHodsDo"))->DurationMs(), 150);
    // None of these names resolves to a file: the empty name, an unknown name, a relative path, a
    // lower-case spelling and a full resource path.
    for (const char* none : {"", "WNoSuch", "../images/Ch09", "wtasoko", ":/sounds/WTasoKo"})
        EXPECT_TRUE(BuiltInSoundFile(QString::fromLatin1(none)).isEmpty()) << none;
}

// The output's twin: what was started, and whether anything can be heard.
struct FakeOutput final : PcmOutput {
    // Without a device Start fails and records nothing. Otherwise it logs the started sound's
    // length, which lets a test tell which sound played.
    bool Start(const PcmSound& sound) override
    {
        if (!device) return false;
        started.push_back(sound.DurationMs());
        return true;
    }
    void Stop() override { ++stops; }
    bool device = true;
    std::vector<qint64> started;
    int stops = 0;
};

// Each test gets a fresh player over the fake output. It reads soundOn and language through
// lambdas, so a test can change them between calls. It looks for packs only in an empty temporary
// directory.
struct Player : ::testing::Test {
    FakeOutput output;
    bool soundOn = true;
    int language = 0;
    QTemporaryDir packs;
    std::unique_ptr<PlaySoundRes> sounds;

    void SetUp() override { Make(); }
    void Make()
    {
        sounds = std::make_unique<PlaySoundRes>(output,
            PlaySoundRes::Setup {[this] { return soundOn; }, [this] { return language; },
                PackLocator(QStringList {packs.path()})});
    }
    // The expected length of a built-in sound, taken from its own wave.
    qint64 Length(Sound s) { return ReadWave(BuiltInSoundFile(SoundResource(s)))->DurationMs(); }
};

TEST_F(Player, AWaitingSoundEndsAfterItsLengthAndOneThatDoesNotWaitAtOnce)
{
    for (const SoundEntry& e : kSounds) EXPECT_TRUE(sounds->Loaded(e.sound)) << e.resource;
    int done = 0;
    // Shuffle does not wait, so its done runs before Play returns.
    sounds->Play(Sound::Shuffle, [&] { ++done; });
    EXPECT_EQ(done, 1) << "the shuffle does not wait";

    QElapsedTimer clock;
    clock.start();
    // Passed waits: the output has started both sounds, but this done has not run yet.
    sounds->Play(Sound::Passed, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(output.started.size(), 2u);
    // qWaitFor runs the event loop, and that is what lets the player report the end of the waiting
    // sound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done == 2; }, 5000));
    // The end may come at most 5 ms before the sound's length and must come less than 300 ms after
    // it.
    EXPECT_GE(clock.elapsed(), Length(Sound::Passed) - 5) << "the table went on before the pass had sounded";
    EXPECT_LT(clock.elapsed(), Length(Sound::Passed) + 300);
}

TEST_F(Player, ANewSoundCutsTheOneThatPlaysAndAWaitingOneCountsAsEnded)
{
    std::vector<std::string> order;
    // Both dones have run by the time the second Play returns: first the deal's, because Refusal
    // cut it, then Refusal's own.
    sounds->Play(Sound::DealWentWell, [&] { order.push_back("deal"); });
    sounds->Play(Sound::Refusal, [&] { order.push_back("refusal"); });
    EXPECT_EQ(order, (std::vector<std::string> {"deal", "refusal"}));
    EXPECT_EQ(output.started.size(), 2u);
    // Waiting past the deal's length shows that the cut sound's done never runs a second time.
    QTest::qWait(static_cast<int>(Length(Sound::DealWentWell)) + 100);
    EXPECT_EQ(order.size(), 2u) << "a cut sound ends once";

    // A waiting sound started from inside the done of the one it cuts.
    int second = 0;
    // When WindowOpens cuts Passed, Passed's done starts PlayDeclared from inside that call.
    // Because second is still 0 afterwards, the nested sound is not cut by the Play that set it
    // off, and it ends later while the event loop runs.
    sounds->Play(Sound::Passed, [&] { sounds->Play(Sound::PlayDeclared, [&] { ++second; }); });
    sounds->Play(Sound::WindowOpens, [] { });
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second == 1; }, 5000));
}

TEST_F(Player, SoundOffOrNoDeviceIsSilentAndNeverHolds)
{
    // With sound off every done runs at once and nothing reaches the output.
    soundOn = false;
    int done = 0;
    for (const SoundEntry& e : kSounds) sounds->Play(e.sound, [&] { ++done; });
    EXPECT_EQ(done, static_cast<int>(kSounds.size()));
    EXPECT_TRUE(output.started.empty());

    soundOn = true;
    // Without a device Start returns false, and the done still runs at once.
    output.device = false;
    sounds->Play(Sound::DealWentBadly, [&] { ++done; });
    EXPECT_EQ(done, static_cast<int>(kSounds.size()) + 1);

    // A sound still waiting when the player goes away is not reported to a table that may be gone.
    output.device = true;
    sounds->Play(Sound::DealWentBadly, [&] { ++done; });
    // Destroying the player while DealWentBadly waits drops its done, so the count stays where it
    // was.
    sounds.reset();
    QTest::qWait(static_cast<int>(Length(Sound::DealWentBadly)) + 100);
    EXPECT_EQ(done, static_cast<int>(kSounds.size()) + 1);
}

TEST(VoiceNames, CardAndLanguageMakeTheResourceName)
{
    struct Case {
        Card card;
        int language;
        const char* name;
    };
    // Indices 10 and -1 fall back to English. An empty slot, the set-aside marker, a bower rank
    // and a suitless ace each get the empty name.
    const Case cases[] {
        {{Rank::Queen, Suit::Hearts}, 1, "Ch3QVoiceRus"},
        {{Rank::Jack, Suit::Spades}, 2, "Pi2JVoiceDeu"},
        {{Rank::Nine, Suit::Diamonds}, 0, "Bu09VoiceEng"},
        {{Rank::Ten, Suit::Clubs}, 9, "Kr10VoiceKor"},
        {{Rank::Ace, Suit::Spades}, 7, "Pi5AVoiceCze"},
        {{Rank::King, Suit::Diamonds}, 8, "Bu4KVoiceJap"},
        {{Rank::King, Suit::Clubs}, 5, "Kr4KVoiceChi"},
        {{Rank::Ace, Suit::Hearts}, 10, "Ch5AVoiceEng"},
        {{Rank::Ace, Suit::Hearts}, -1, "Ch5AVoiceEng"},
        {kNoCard, 1, ""},
        {kSetAside, 1, ""},
        {{Rank::LeftBower, Suit::Hearts}, 1, ""},
        {{Rank::Ace, Suit::None}, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(voice::VoiceName(c.card, c.language), c.name) << c.name;
    EXPECT_EQ(voice::JokerVoiceName(voice::Joker::Red, 3), "XJRdVoiceFra");
    EXPECT_EQ(voice::JokerVoiceName(voice::Joker::Blue, 4), "XJBlVoiceSpa");
    EXPECT_EQ(voice::JokerVoiceName(voice::Joker::Black, 6), "XJBkVoiceIta");
}

// The pack path comes from a compile-time macro, so the test reads the file the build produced.
QString BuiltVoicePack()
{
    return QStringLiteral(CORVANE_VOICE_PACK);
}

// The pack the build makes: every card and joker in every language, each a short spoken wave.
TEST(VoicePack, HoldsEveryCardInEveryLanguage)
{
    const PackFile pack(BuiltVoicePack());
    ASSERT_TRUE(pack.IsOpen()) << qPrintable(BuiltVoicePack());
    for (int language = 0; language < voice::kLanguageCount; ++language) {
        std::vector<std::string> names;
        // Suits 1-4 and values 1-6, through the engine's tables, give 24 card names; with the
        // three jokers that makes 27 per language.
        for (int s = 1; s <= 4; ++s)
            for (int v = 1; v <= 6; ++v)
                names.push_back(voice::VoiceName({kRankByValue[v], kSuitByIndex[s]}, language));
        for (const voice::Joker j : voice::kJokers) names.push_back(voice::JokerVoiceName(j, language));
        for (const std::string& name : names) {
            const auto pcm = ReadWave(pack.ReadData(QString::fromStdString(name)));
            ASSERT_TRUE(pcm.has_value()) << name;
            EXPECT_GE(pcm->DurationMs(), 250) << name;
            EXPECT_LE(pcm->DurationMs(), 3000) << name;
            // An RMS above 0.01 rules out a silent wave.
            EXPECT_GT(Rms(Samples(*pcm)), 0.01) << name;
        }
    }
}

TEST_F(Player, ARightClickSpeaksInTheCurrentLanguageEvenWithSoundOff)
{
    const Card queen {Rank::Queen, Suit::Hearts};
    // The temporary pack directory is still empty, so there is nothing to speak.
    sounds->SayCard(queen);
    EXPECT_TRUE(output.started.empty()) << "no pack: silent";

    // A damaged pack is as good as none.
    QFile damaged(packs.filePath(VoiceReader::PackName()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Twenty bytes that are not a readable pack, written under the pack's own name.
    damaged.write("qres\0\0\0\3 not a pack", 20);
    damaged.close();
    sounds->SayCard(queen);
    EXPECT_TRUE(output.started.empty());

    // The pack arrives while the program runs.
    QFile::remove(damaged.fileName());
    ASSERT_TRUE(QFile::copy(BuiltVoicePack(), damaged.fileName()));
    // Turning sound off does not silence spoken cards: each SayCard below still starts one sound.
    soundOn = false;
    const PackFile pack(BuiltVoicePack());
    for (const int lang : {1, 2}) {
        language = lang;
        sounds->SayCard(queen);
        ASSERT_EQ(output.started.size(), static_cast<std::size_t>(lang));
        // The started length must equal that of the wave under the current language's name.
        const auto expected = ReadWave(pack.ReadData(QString::fromStdString(voice::VoiceName(queen, lang))));
        EXPECT_EQ(output.started.back(), expected->DurationMs()) << lang;
    }
    // A spoken card cuts a waiting sound, which then counts as ended.
    soundOn = true;
    int done = 0;
    sounds->Play(Sound::DealWentWell, [&] { ++done; });
    // SayCard cuts the waiting deal sound, so the deal's done runs before SayCard returns.
    sounds->SayCard(queen);
    EXPECT_EQ(done, 1);
    // kNoCard has no voice name, so the count stays at four: two spoken cards, the deal, and the
    // queen again.
    sounds->SayCard(kNoCard);
    EXPECT_EQ(output.started.size(), 4u) << "no name for a slot without a card";
}

} // namespace
} // namespace corvane

// The QCoreApplication supplies the event loop and timers that the player tests wait on.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
