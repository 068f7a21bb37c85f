// The translation files themselves: one numbered line per entry, in table order.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "words/Words.h"

using namespace corvane::words;

namespace {

const char* const kFileNames[LanguageCount] = {
    "0_English.inc",
    "1_Russian.inc",
    "2_German.inc",
    "3_French.inc",
    "4_Spanish.inc",
    "5_Chinese.inc",
    "6_Italian.inc",
    "7_Czech.inc",
    "8_Japanese.inc",
    "9_Korean.inc",
};

// The number of a line of the form `/* 001 */ u"...",`, or -1 when the line has another form.
int LineNumber(const std::string& line)
{
    int number = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "/* %d */ u\"%n", &number, &used) != 1 || used == 0) return -1;
    if (line.size() < static_cast<std::size_t>(used) + 2 || line.compare(line.size() - 2, 2, "\",") != 0)
        return -1;
    return number;
}

// Fails unless the file holds exactly the lines numbered first..last, in order.
void ExpectNumberedLines(const std::string& path, int first, int last)
{
    std::ifstream file(path);
    ASSERT_TRUE(file) << "missing " << path;
    std::string line;
    int expected = first;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const int number = LineNumber(line);
        ASSERT_EQ(number, expected) << path << ": line " << expected - first + 1 << ": " << line;
        ++expected;
    }
    EXPECT_EQ(expected - 1, last) << path << " ends early";
}

TEST(TranslationFiles, ListedEntriesOneNumberedLineEach)
{
    for (const char* name : kFileNames)
        ExpectNumberedLines(std::string(CORVANE_WORDS_LANG_DIR) + "/" + name, 1, ListedCount);
}

TEST(TranslationFiles, AddedEntriesOneNumberedLineEach)
{
    for (const char* name : kFileNames)
        ExpectNumberedLines(
            std::string(CORVANE_WORDS_LANG_DIR) + "/extra/" + name, ListedCount + 1, EntryCount);
}

} // namespace
