// The remembered login: the cipher comes back, a foreign or damaged file is no login, and the stored
// password is made safe for the service's records.
#include "TempFolder.h"
#include "storage/AccountFile.h"
#include "storage/Countries.h"
#include "storage/PasswordCipher.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane::storage {
namespace {

TEST(PasswordCipher, ComesBackAndHidesThePassword)
{
    for (const std::string_view plain : {"", "a", "secret1", "aaaaaaaaaaaa", "p$ss #1", "\xFF\x01 mixed"}) {
        const std::string enciphered = EncipherPassword(plain);
        // For the empty password, find("") would match at 0. A line feed is searched for instead.
        EXPECT_EQ(enciphered.find(plain.empty() ? "\n" : plain), std::string::npos) << plain;
        // None of CR, LF, blank, '$' or '#' may appear, so the cipher stays a single plain field
        // on its line.
        EXPECT_EQ(enciphered.find_first_of("\r\n $#"), std::string::npos) << plain;
        EXPECT_EQ(DecipherPassword(enciphered), std::string(plain)) << plain;
    }
    // A repeated letter does not show as a repeated pair.
    const std::string same = EncipherPassword("aaaa");
    EXPECT_NE(same.substr(0, 2), same.substr(2, 2));
}

TEST(PasswordCipher, RefusesTextItDidNotWrite)
{
    // Each of these must give no password at all, rather than some deciphered text.
    for (const std::string_view text : {"ABC", "ZZ", "12 4", "0G"}) EXPECT_EQ(DecipherPassword(text), std::nullopt) << text;
}

TEST(PasswordCipher, StoredSignsLogInAsHyphens)
{
    // Each '$', blank and '#' becomes '-'. Text without them passes unchanged.
    EXPECT_EQ(LoginPassword("pa$s w#rd"), "pa-s-w-rd");
    EXPECT_EQ(LoginPassword("plain"), "plain");
}

class AccountFileTest : public ::testing::Test {
protected:
    void WriteRaw(std::string_view bytes) const
    {
        // Binary mode writes CR LF exactly as given. The temporary stream closes at the end of the
        // statement, so the file is complete before Read runs.
        std::ofstream(file_.Path(), std::ios::binary) << bytes;
    }
    test::TempFolder folder_;
    // Members initialise in declaration order, so folder_ exists before file_ is placed beside
    // "program" inside it.
    AccountFile file_ = AccountFile::Beside(folder_ / "program");
};

TEST_F(AccountFileTest, LivesInTheParentOfTheProgramFolder)
{
    EXPECT_EQ(file_.Path(), folder_ / "QelUser.qel");
}

TEST_F(AccountFileTest, WritesReadsAndRemoves)
{
    EXPECT_EQ(file_.Read(), std::nullopt);
    ASSERT_TRUE(file_.Write({"ann", EncipherPassword("secret1")}));
    // Three lines, each ended by CR LF: the header, the nick, then the cipher.
    EXPECT_EQ(test::ReadAll(file_.Path()), "Qel User File\r\nann\r\n" + EncipherPassword("secret1") + "\r\n");
    const auto read = file_.Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nick, "ann");
    EXPECT_EQ(DecipherPassword(read->passwordCipher), "secret1");
    EXPECT_TRUE(file_.Remove());
    EXPECT_FALSE(std::filesystem::exists(file_.Path()));
    EXPECT_EQ(file_.Read(), std::nullopt);
    // Removing an absent file still counts as success.
    EXPECT_TRUE(file_.Remove()) << "removing a missing file leaves no file: done";
}

TEST_F(AccountFileTest, ForeignOrShortFilesAreNoLogin)
{
    const struct {
        std::string_view bytes;
        const char* what;
    } cases[] = {
        {"Other File\r\nann\r\n00\r\n", "another header"},
        {"Qel User File\r\nann\r\n", "no password line"},
        {"Qel User File\r\n\r\n00\r\n", "no nick"},
        {"", "empty"},
        {"\xFF\xFE\x00Q", "binary"},
    };
    // Each case overwrites the same file before it is read.
    for (const auto& c : cases) {
        WriteRaw(c.bytes);
        EXPECT_EQ(file_.Read(), std::nullopt) << c.what;
    }
    WriteRaw("Qel User File\nann\n" + EncipherPassword("x") + "\n");
    EXPECT_TRUE(file_.Read()) << "LF line ends are read too";
}

TEST(Countries, ListsHaveTheirSizesAndRussiaIsFirstInEurope)
{
    const struct {
        Continent continent;
        std::size_t size;
    } sizes[] = {{Continent::Europe, 49}, {Continent::Asia, 52}, {Continent::NorthAmerica, 36},
                 {Continent::SouthAmerica, 15}, {Continent::Oceania, 24}, {Continent::Africa, 55}};
    for (const auto& s : sizes) {
        const auto list = Countries::Of(s.continent);
        ASSERT_EQ(list.size(), s.size) << Countries::ContinentName(s.continent);
        // Index 0 of every continent's list is "Unknown".
        EXPECT_EQ(list[0].english, "Unknown");
        for (const Country& country : list) {
            EXPECT_FALSE(country.russian.empty()) << country.english;
            EXPECT_FALSE(country.shortName.empty()) << country.english;
            // The short name travels in a space-separated record of at most 24 characters.
            EXPECT_EQ(country.shortName.find(' '), std::string_view::npos) << country.english;
            EXPECT_LE(country.shortName.size(), 24u) << country.english;
        }
    }
    EXPECT_EQ(Countries::Find("1-001")->english, "Russia");
    EXPECT_EQ(Countries::Find(Countries::kDefaultCode)->russian, "Россия");
    // The short name is looked up from the same code format: a continent digit, a hyphen, then a
    // three-digit index.
    EXPECT_EQ(Countries::ShortName("1-007"), "Bosnia_Herz.");
}

TEST(Countries, CodesParseOnlyWithinTheLists)
{
    const struct {
        std::string_view code;
        bool valid;
    } cases[] = {{"1-048", true}, {"1-049", false}, {"3-035", true}, {"3-036", false}, {"6-054", true},
                 {"7-001", false}, {"0-001", false}, {"1_001", false}, {"1-01", false}, {"1-0a1", false},
                 {"2-051", true}, {"4-014", true}, {"5-023", true}, {"5-024", false}};
    for (const auto& c : cases) {
        const auto parsed = Countries::Parse(c.code);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.code;
        if (parsed) {
            // Every accepted code must format back to exactly the same text.
            EXPECT_EQ(Countries::Code(*parsed), c.code);
        }
    }
    // A code outside every list still gives a short name, "Unknown".
    EXPECT_EQ(Countries::ShortName("9-999"), "Unknown");
    // The flag name is built from the continent digit and the zero-padded index: Asia, entry 9,
    // gives "Flag2-009".
    EXPECT_EQ(Countries::FlagName({Continent::Asia, 9}), "Flag2-009");
}

} // namespace
} // namespace corvane::storage
