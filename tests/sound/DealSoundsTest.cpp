// What a whole deal sounds like at the real main window: heard through the sound output's recording
// twin while the local seat plays, in the order the table asked for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "presentation/FontSubstitutes.h"
#include "presentation/sound/RecordingSounds.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace corvane {
namespace {

bool IsBid(Sound s)
{
    return s == Sound::Passed || s == Sound::PlayDeclared;
}

// The sound the end of a deal must make for the local player (position 3).
Sound EndOfDeal(const GameRecord& rec)
{
    const bool localMakes = rec.maker == 3;
    const int taken = rec.tricksWon[rec.maker];
    if (localMakes && taken == 5) return Sound::DealGoesOn;
    return localMakes == (taken >= 3) ? Sound::DealWentWell : Sound::DealWentBadly;
}

// Plays one game's first played deal with the given seed and returns its sounds and its record.
std::pair<std::vector<Sound>, GameRecord> FirstDeal(std::uint64_t seed)
{
    RecordingSounds sounds;
    ScratchProgram folder("deal-sounds");
    AutoPrompts prompts(QStringLiteral("Listener"));
    TForm1::Options options = folder.Options();
    options.seed = seed;
    options.sounds = &sounds;
    TForm1 form(options, prompts);
    LocalSeatPlayer player(form, {0, 1});
    const auto over = [](const TableFlow& f) { return f.table().rec.state >= State::DealOver; };
    player.waitWhen = over;
    form.show();
    EXPECT_TRUE(form.StartUp());
    form.EndTitleScreen();
    QTest::mouseClick(&form.menu().newPlayerButton(), Qt::LeftButton);
    player.Step();
    EXPECT_TRUE(WaitFor([&] {
        const GameSession* s = form.session();
        return s && !s->presenter().Busy() && over(s->flow());
    }));
    return {sounds.sounds(), form.session() ? form.session()->table().rec : GameRecord {}};
}

TEST(DealSounds, ShuffleBidsCardsAndTheEndOfTheDealInOrder)
{
    for (const std::uint64_t seed : {1u, 7u, 23u}) {
        const auto [heard, rec] = FirstDeal(seed);
        ASSERT_FALSE(heard.empty()) << seed;
        ASSERT_NE(rec.maker, 0) << seed;
        // Deals thrown in (everybody passed twice) come first: a shuffle and six passes each.
        std::size_t at = 0;
        while (true) {
            ASSERT_LT(at, heard.size()) << seed;
            ASSERT_EQ(heard[at], Sound::Shuffle) << seed << " at " << at;
            const auto next = std::find(heard.begin() + at + 1, heard.end(), Sound::Shuffle);
            if (next == heard.end()) break;
            EXPECT_EQ(next - heard.begin() - at, 7) << seed << ": a thrown-in deal is a shuffle and six passes";
            at = next - heard.begin();
        }
        ++at;
        // The bidding: passes until one bidder plays.
        std::size_t bids = 0;
        while (at < heard.size() && IsBid(heard[at])) {
            ++bids;
            ++at;
        }
        ASSERT_GE(bids, 1u) << seed;
        ASSERT_LE(bids, 6u) << seed;
        EXPECT_EQ(heard[at - 1], Sound::PlayDeclared) << seed << ": the bidding ends when someone plays";
        EXPECT_EQ(std::count(heard.begin() + (at - bids), heard.begin() + at, Sound::PlayDeclared), 1) << seed;
        // The dealer's take and put-out in the first round, then fifteen cards played.
        std::size_t moves = 0;
        while (at < heard.size() && heard[at] == Sound::CardMoves) {
            ++moves;
            ++at;
        }
        EXPECT_EQ(moves, bids <= 3 ? 17u : 15u) << seed << " after " << bids << " bids";
        ASSERT_EQ(heard.size(), at + 1) << seed << ": one sound ends the deal, nothing after it";
        EXPECT_EQ(heard[at], EndOfDeal(rec)) << seed;
    }
}

} // namespace
} // namespace corvane

