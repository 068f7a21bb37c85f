// The probe's storage commands on real files in a temporary folder.
#include <gtest/gtest.h>

#include "storage/TextLines.h"
#include "storage/tests/TempFolder.h"
#include "tools/probe/StorageCommands.h"

namespace corvane::probe {
namespace {

using storage::test::ReadAll;
using storage::test::TempFolder;
using storage::test::WriteAll;

// The answer to a command line of blank-separated words.
std::optional<std::string> Ask(const std::string& line)
{
    // Splits at every single blank: two blanks in a row give an empty word, and a trailing blank
    // adds none. The views point into line, which outlives the call that reads them.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(std::string_view(line).substr(at, end - at));
        at = end + 1;
    }
    return RunStorageCommand(words);
}

TEST(StorageCommands, Settings)
{
    TempFolder folder;
    const std::string in = (folder / "in.ini").string();
    const std::string out = (folder / "out.ini").string();
    // in.ini does not exist yet, so the first round trip writes out.ini from what a missing file
    // reads as, 35 lines in all.
    EXPECT_EQ(Ask("settings-roundtrip " + in + " " + out), "ok");
    EXPECT_EQ(storage::SplitLines(ReadAll(out)).size(), 35u);
    // Reading out.ini back and writing in.ini must give the same bytes, so writing and reading
    // agree.
    EXPECT_EQ(Ask("settings-roundtrip " + out + " " + in), "ok");
    EXPECT_EQ(ReadAll(in), ReadAll(out));

    // The blanks around each pair make the match cover whole fields: "language=0 " opens the line
    // and " chatAvailable=0" ends it.
    const std::string shown = *Ask("settings-show " + in);
    for (const char* pair : {"language=0 ", " speed=4 ", " fontDecor=Comic%20Sans%20MS ", " nick=Incognito ",
             " saveGif=0 ", " chatAvailable=0"})
        EXPECT_NE(shown.find(pair), std::string::npos) << pair;
    // Without a file, lines 26-31 are empty for the run.
    EXPECT_NE(Ask("settings-show " + (folder / "none.ini").string())->find(" nick= "), std::string::npos);
    // The folder "no" does not exist, so the write fails and the error names the path.
    EXPECT_EQ(Ask("settings-roundtrip " + in + " " + (folder / "no" / "x.ini").string()),
        "error: cannot write " + (folder / "no" / "x.ini").string());
}

TEST(StorageCommands, Lists)
{
    TempFolder folder;
    const std::string list = (folder / "Corvix.clb").string();
    EXPECT_EQ(Ask("list-check " + list), "missing");
    EXPECT_EQ(Ask("list-new " + list), "ok");
    EXPECT_EQ(Ask("list-check " + list), "ok");
    // A rating before may use a comma, as here, or a point, as in the next call; the answer always
    // prints it with a comma and six decimals.
    EXPECT_EQ(Ask("list-finish " + list + " 6 Ivan pw 19 140 2,5 10"), "place=1 rating=2,400000");
    EXPECT_EQ(Ask("list-finish " + list + " 1 Ivan pw 20 0 2.4 -60"), "place=0 rating=2,142857");
    EXPECT_EQ(Ask("list-check " + list), "ok");
    EXPECT_EQ(Ask("list-finish " + list + " 7 Ivan pw 20 0 0 0"), "error: slot must be a number from 1 to 6");
    EXPECT_EQ(Ask("list-finish " + list + " 1 Ivan pw 20 0 x 0"),
        "error: rating before must be a number from -99.99 to 99.99");
    // A command with too few words is refused before any file is touched.
    EXPECT_EQ(Ask("list-finish " + list), "error: list-finish needs 8 arguments");
    // Overwriting the list with one byte makes it damaged, and list-finish then refuses to change
    // it.
    WriteAll(list, "x");
    EXPECT_EQ(Ask("list-check " + list), "damaged");
    EXPECT_EQ(Ask("list-finish " + list + " 1 Ivan pw 20 0 0 0"), "error: damaged " + list);
}

TEST(StorageCommands, History)
{
    TempFolder folder;
    const std::string history = (folder / "History").string();
    // Before any append, file 1 reads as invalid.
    EXPECT_EQ(Ask("history-check " + history + " 1"), "invalid");
    EXPECT_EQ(Ask("history-append " + history + " Ivan 3 -35 -0,07 L"), "file=1 games=1");
    // Names joined by slashes form one word and are accepted; each append to file 1 adds one to
    // its game count.
    EXPECT_EQ(Ask("history-append " + history + " Ivan/Petr/Olga 4 10 1.5 N"), "file=1 games=2");
    EXPECT_EQ(Ask("history-check " + history + " 1"), "valid games=2");
    EXPECT_EQ(Ask("history-append " + history + " Ivan 3 -35 0 X"), "error: kind must be L, A, T or N");
    // Numbers start at 1, so 0 is refused.
    EXPECT_EQ(Ask("history-check " + history + " 0"), "error: number must be a number from 1 to 9999");
}

TEST(StorageCommands, ArgumentsAreReadStrictly)
{
    TempFolder folder;
    const std::string history = (folder / "History").string();
    const std::string list = (folder / "Corvix.clb").string();
    ASSERT_EQ(Ask("list-new " + list), "ok");
    const std::string listBytes = ReadAll(list);
    const std::string historyRating = "error: rating must be a number from -999999.99 to 9999999.99";
    const std::string listRating = "error: rating before must be a number from -99.99 to 99.99";
    const std::string games = "error: games must be a number from 0 to 999";
    const struct {
        std::string command;
        std::string answer;
    } refused[] = {
        // A rating is an optional minus, digits, and a comma or a point with digits.
        {"history-append " + history + " Ivan 3 10 1-2 L", historyRating},
        {"history-append " + history + " Ivan 3 10 5- L", historyRating},
        {"history-append " + history + " Ivan 3 10 1e5 L", historyRating},
        {"history-append " + history + " Ivan 3 10 --1 L", historyRating},
        {"history-append " + history + " Ivan 3 10 +1 L", historyRating},
        {"history-append " + history + " Ivan 3 10 1,2,3 L", historyRating},
        {"history-append " + history + " Ivan 3 10 1. L", historyRating},
        {"history-append " + history + " Ivan 3 10 ,5 L", historyRating},
        {"history-append " + history + " Ivan 3 10 - L", historyRating},
        {"history-append " + history + " Ivan 3 10 10000000 L", historyRating},
        {"history-append " + history + " Ivan 3 10 -1000000 L", historyRating},
        {"list-finish " + list + " 1 Ivan pw 20 0 1e1 0", listRating},
        {"list-finish " + list + " 1 Ivan pw 20 0 99.991 0", listRating},
        {"list-finish " + list + " 1 Ivan pw 20 0 1;5 0", listRating},
        // The games of a history line are three digits.
        {"history-append " + history + " Ivan 1000 10 1 L", games},
        {"history-append " + history + " Ivan -1 10 1 L", games},
        {"history-append " + history + " Ivan 1-2 10 1 L", games},
        {"history-append " + history + " Ivan +5 10 1 L", games},
        {"history-append " + history + " Ivan 5x 10 1 L", games},
        {"history-append " + history + " Ivan 1e2 10 1 L", games},
        // Whole numbers: an optional minus and digits.
        {"history-append " + history + " Ivan 3 2.5 1 L",
            "error: result must be a number from -999999999 to 999999999"},
        {"history-append " + history + " Ivan 3 99999999999 1 L",
            "error: result must be a number from -999999999 to 999999999"},
        {"list-finish " + list + " +1 Ivan pw 20 0 0 0", "error: slot must be a number from 1 to 6"},
        {"list-finish " + list + " 1 Ivan pw 2-0 0 0 0",
            "error: games before must be a number from 0 to 9999998"},
        {"history-check " + history + " 1-", "error: number must be a number from 1 to 9999"},
    };
    // The failing command is printed with the mismatch.
    for (const auto& c : refused)
        EXPECT_EQ(Ask(c.command), c.answer) << c.command;
    // Nothing refused was stored.
    EXPECT_FALSE(std::filesystem::exists(history));
    // The refused list-finish calls left the list's bytes exactly as list-new wrote them.
    EXPECT_EQ(ReadAll(list), listBytes);

    const struct {
        std::string command;
        std::string answer;
    } accepted[] = {
        {"history-append " + history + " Ivan 999 -999999999 -999999.99 L", "file=1 games=1"},
        {"history-append " + history + " Ivan 0 999999999 9999999,99 A", "file=1 games=2"},
        {"history-append " + history + " Ivan -0 0 -0 T", "file=1 games=3"},
        {"history-append " + history + " Ivan 007 0 0.125 N", "file=1 games=4"},
        {"list-finish " + list + " 6 Ivan pw 1 0 -99.99 5", "place=0 rating=-49,870000"},
    };
    for (const auto& c : accepted)
        EXPECT_EQ(Ask(c.command), c.answer) << c.command;
}

TEST(StorageCommands, OtherCommandsAreNotOurs)
{
    // A command of another family and an empty word list both give the empty optional, meaning the
    // line is not a storage command.
    EXPECT_EQ(Ask("sort H 9H"), std::nullopt);
    EXPECT_EQ(RunStorageCommand({}), std::nullopt);
}

} // namespace
} // namespace corvane::probe
