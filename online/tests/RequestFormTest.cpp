#include "online/rules/RequestForm.h"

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

} // namespace
} // namespace corvane::online
