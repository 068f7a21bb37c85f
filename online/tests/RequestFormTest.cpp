#include "online/rules/OperationCatalogue.h"
#include "online/rules/RequestForm.h"
#include "online/rules/ServiceAddresses.h"

#include <gtest/gtest.h>

namespace corvane::online {
namespace {

TEST(RequestForm, RawAndEncodedBodies)
{
    const FormFields fields = {{"nick", "a&b"}, {"city", "Москва"}, {"label1", "0"}};
    // The raw form inserts values as they are: "&" splits the field on the service's side.
    EXPECT_EQ(RawBody(fields), "nick=a&b&city=\xCC\xEE\xF1\xEA\xE2\xE0&label1=0");
    EXPECT_EQ(EncodedBody(fields), "nick=a%26b&city=%CC%EE%F1%EA%E2%E0&label1=0");
    EXPECT_EQ(EncodedBody({{"about", "a b+c"}}), "about=a%20b%2Bc");
    EXPECT_EQ(RawBody({}), "");
}

TEST(RequestForm, FieldsGoInTheCatalogueOrderWithTheirMarkers)
{
    // Given out of order, with a game's own field the catalogue does not list.
    const FormFields given = {{"pw", "secret1"}, {"corvane", "0"}, {"nick", "ann"}};
    EXPECT_EQ(EncodedBody(OrderedFields(InfoOf(Operation::GameRead), given)),
              "nick=ann&pw=secret1&best=0&corvane=0");
    EXPECT_EQ(RawBody(OrderedFields(InfoOf(Operation::Counter), {})), "label1=0");
    EXPECT_EQ(OperationNamed("stat-deals"), Operation::StatDeals);
    EXPECT_EQ(OperationNamed("dance"), std::nullopt);
}

TEST(ServiceAddresses, OnePlaceForEveryPath)
{
    const ServiceAddresses builtIn = ServiceAddresses::BuiltIn();
    EXPECT_EQ(builtIn.For(Endpoint::Account), "http://127.0.0.1:25680/qel/account.php");
    EXPECT_EQ(builtIn.For(Endpoint::Stat), "http://127.0.0.1:25680/qel/stat.php");
    EXPECT_EQ(ServiceAddresses::Under("http://h:1/").For(Endpoint::Tour), "http://h:1/qel/tour.php");
    // The statistics read has an address of its own; the other statistics posts go with the results.
    EXPECT_EQ(InfoOf(Operation::StatRead).endpoint, Endpoint::Stat);
    EXPECT_EQ(InfoOf(Operation::StatCounts).endpoint, Endpoint::Results);
}

} // namespace
} // namespace corvane::online
