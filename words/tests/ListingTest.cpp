/*
 * Checks the shape of Listing: one numbered line per entry and a closing "end", line breaks shown
 * escaped, UTF-8 output, and English for a stray language index.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "words/Listing.h"
#include "words/Words.h"

using namespace corvane::words;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(Listing, OneLinePerEntryInTableOrderThenEnd)
{
    const std::string listing = Listing(Language::English);
    // Lines cannot see a trailing newline, because getline yields no empty last line, so this
    // assertion is the only check of it.
    ASSERT_FALSE(listing.ends_with('\n'));
    const auto lines = Lines(listing);
    // 395 entries (376 listed and 19 extra) plus the "end" line make 396 lines.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(EntryCount) + 1);
    for (int n = 1; n <= EntryCount; ++n)
        ASSERT_TRUE(lines[n - 1].starts_with(std::to_string(n) + "\t")) << lines[n - 1];
    EXPECT_EQ(lines.back(), "end");

    EXPECT_EQ(lines[0], "1\tNew Player");
    EXPECT_EQ(lines[6], "7\t The members of club    Games    Score ");
    EXPECT_EQ(lines[69], "70\tThe file \"");
    // Index ListedCount is entry 377, the first entry of the extra table, so this checks the seam
    // between the two tables.
    EXPECT_EQ(lines[ListedCount], std::to_string(ListedCount + 1) + "\tIncognito");
}

TEST(Listing, LineBreakShowsAsBackslashN)
{
    const auto lines = Lines(Listing(Language::English));
    EXPECT_EQ(lines[8],
        "9\tIn the program many graphic, sound and musical fragments were used.\\nThank you to their "
        "authors.");
    EXPECT_EQ(lines[55], "56\tYour name and/or the password were successfully changed!\\nNew name: ");
    // The line-feed and carriage-return pair folds into a single escaped "\n", and its carriage
    // return is skipped.
    EXPECT_EQ(lines[55].find('\r'), std::string::npos);
}

TEST(Listing, LanguagesInUtf8AndStrayIndexInEnglish)
{
    const auto russian = Lines(Listing(Language::Russian));
    EXPECT_EQ(russian[1], "2\t\xD0\x9E\xD0\xBF\xD1\x86\xD0\xB8\xD0\xB8"); // Опции
    EXPECT_EQ(Listing(255), Listing(Language::English));
    // 10 equals LanguageCount, the first index past the table.
    EXPECT_EQ(Listing(10), Listing(Language::English));
}

} // namespace
