/*
 * Checks how request bodies are built and where they are sent. Form fields go out either raw or
 * percent-encoded. OrderedFields arranges them in the operation catalogue's order and adds each
 * operation's fixed markers. ServiceAddresses derives every endpoint URL from one base.
 * PlainAddress reads base64-stored addresses, and WithStored replaces only the addresses it is
 * given.
 */
#include "online/rules/OperationCatalogue.h"
#include "online/rules/RequestForm.h"
#include "online/rules/ServiceAddresses.h"

#include <gtest/gtest.h>

namespace corvane::online {
namespace {

TEST(RequestForm, RawAndEncodedBodies)
{
    // The city reaches both bodies as one byte per letter: raw in RawBody, as %XX codes in
    // EncodedBody.
    const FormFields fields = {{"nick", "a&b"}, {"city", "Москва"}, {"label1", "0"}};
    // The raw form inserts values as they are: "&" splits the field on the service's side.
    EXPECT_EQ(RawBody(fields), "nick=a&b&city=\xCC\xEE\xF1\xEA\xE2\xE0&label1=0");
    EXPECT_EQ(EncodedBody(fields), "nick=a%26b&city=%CC%EE%F1%EA%E2%E0&label1=0");
    // A space becomes %20 rather than "+", and "+" itself is escaped so it survives.
    EXPECT_EQ(EncodedBody({{"about", "a b+c"}}), "about=a%20b%2Bc");
    EXPECT_EQ(RawBody({}), "");
}

TEST(RequestForm, FieldsGoInTheCatalogueOrderWithTheirMarkers)
{
    // Given out of order, with a game's own field the catalogue does not list.
    const FormFields given = {{"pw", "secret1"}, {"corvane", "0"}, {"nick", "ann"}};
    // Catalogue fields come first, in catalogue order, with its marker best=0 added; a given field
    // the catalogue lacks, here corvane, is appended after them.
    EXPECT_EQ(EncodedBody(OrderedFields(InfoOf(Operation::GameRead), given)),
              "nick=ann&pw=secret1&best=0&corvane=0");
    // Even with no fields given, Counter still sends its label1=0 marker.
    EXPECT_EQ(RawBody(OrderedFields(InfoOf(Operation::Counter), {})), "label1=0");
    EXPECT_EQ(OperationNamed("stat-deals"), Operation::StatDeals);
    EXPECT_EQ(OperationNamed("dance"), std::nullopt);
}

TEST(ServiceAddresses, OnePlaceForEveryPath)
{
    const ServiceAddresses builtIn = ServiceAddresses::BuiltIn();
    EXPECT_EQ(builtIn.For(Endpoint::Account), "http://127.0.0.1:25680/qel/account.php");
    EXPECT_EQ(builtIn.For(Endpoint::Stat), "http://127.0.0.1:25680/qel/stat.php");
    // A trailing slash on the base is not doubled before "qel/".
    EXPECT_EQ(ServiceAddresses::Under("http://h:1/").For(Endpoint::Tour), "http://h:1/qel/tour.php");
    // The statistics read has an address of its own; the other statistics posts go with the results.
    EXPECT_EQ(InfoOf(Operation::StatRead).endpoint, Endpoint::Stat);
    EXPECT_EQ(InfoOf(Operation::StatCounts).endpoint, Endpoint::Results);
}

TEST(ServiceAddresses, StoredAddressesReplaceOnlyWhatTheyName)
{
    // StoredAddress is the base64 text of the URL.
    EXPECT_EQ(StoredAddress("http://h/qel/account.php"), "aHR0cDovL2gvcWVsL2FjY291bnQucGhw");
    const struct {
        std::string_view stored;
        std::optional<std::string> plain;
    } cases[] = {
        {"aHR0cDovL2gvcWVsL2FjY291bnQucGhw", "http://h/qel/account.php"},
        {"https://club.example/qel/stat.php", "https://club.example/qel/stat.php"},
        {"Q29ydmFuZS1BY2NvdW50LVBsYWNlaG9sZGVy", std::nullopt}, // the built-in placeholder
        {"", std::nullopt},
        {"http://", std::nullopt},
        {"not base64 at all!", std::nullopt},
        {StoredAddress("http://h/a b"), std::nullopt}, // a space in an address
    };
    // A plain http(s) URL is accepted as it stands; the other rejected cases are empty text, a
    // bare scheme, text that is not base64, a space inside an address and the built-in
    // placeholder.
    for (const auto& c : cases) EXPECT_EQ(PlainAddress(c.stored), c.plain) << c.stored;
    for (const std::string_view plain : {"http://a", "http://ab/c", "http://abc/de"})
        EXPECT_EQ(PlainAddress(StoredAddress(plain)), std::string(plain)) << "every padding comes back";

    const ServiceAddresses builtIn = ServiceAddresses::BuiltIn();
    EXPECT_EQ(builtIn.config, "http://127.0.0.1:25680/qel/config.php");
    EXPECT_EQ(builtIn.pictures, "http://127.0.0.1:25680/qel/pictures/");
    // The arguments are the results, stat and account addresses; an empty one keeps the built-in
    // address, and pictures moves to the folder holding the new account page.
    const ServiceAddresses updated =
        builtIn.WithStored(StoredAddress("http://w:1/top.php"), "", StoredAddress("http://acc:2/club/acc.php"));
    EXPECT_EQ(updated.results, "http://w:1/top.php");
    EXPECT_EQ(updated.stat, builtIn.stat);
    EXPECT_EQ(updated.account, "http://acc:2/club/acc.php");
    EXPECT_EQ(updated.pictures, "http://acc:2/club/pictures/");
    EXPECT_EQ(updated.chat, builtIn.chat);
    // WithStored has no argument for the config address, so it always keeps the built-in one.
    EXPECT_EQ(updated.config, builtIn.config) << "the page itself never moves";
}

} // namespace
} // namespace corvane::online
