// Form bodies in both forms the game posts: raw (cp1251 as typed, "&" splits) and URL-encoded.
#include "server/FormBody.h"
#include "storage/Cp1251.h"

#include <gtest/gtest.h>

using namespace corvane::server;

namespace {

// Checks the form parser in its two steps: Split cuts the body into fields and can already record
// an error, then Decode turns each value into UTF-8 under the chosen encoding. The decode cases
// show what each encoding yields for one named field. The refusal cases show that one bad piece
// fails the whole body with a specific FormError. A last test checks the field order and the
// dropping of empty pieces. Every case uses default FormLimits.
struct DecodeCase {
    const char* label;
    std::string body;
    FormEncoding encoding;
    const char* name;
    const char* value; // UTF-8
};

class FormDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FormDecode, GivesTheValue)
{
    const DecodeCase& c = GetParam();
    const FormLimits limits;
    // Both Split and Decode must report None before the field is looked up.
    FormBody form = FormBody::Split(c.body, limits);
    ASSERT_EQ(form.Error(), FormError::None);
    ASSERT_EQ(form.Decode(c.encoding, limits), FormError::None);
    ASSERT_TRUE(form.Get(c.name).has_value()) << c.name;
    EXPECT_EQ(*form.Get(c.name), c.value);
}

// Converted from UTF-8 so the raw case carries cp1251 bytes, as the game posts them, and the
// decoded value must come back as the same UTF-8.
const std::string kMoscowCp1251 = corvane::storage::Cp1251FromUtf8("Москва");

// Each case's label becomes the generated test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormDecode,
    ::testing::Values(
        DecodeCase{"raw_cyrillic", "nick=Bob&city=" + kMoscowCp1251, FormEncoding::Raw, "city", "Москва"},
        DecodeCase{"encoded_cyrillic", "city=%CC%EE%F1%EA%E2%E0", FormEncoding::UrlEncoded, "city", "Москва"},
        // A raw value keeps "%" and "+" as they are; the encoded form turns them into bytes and spaces.
        DecodeCase{"raw_percent_kept", "R9=50%26+1", FormEncoding::Raw, "R9", "50%26+1"},
        DecodeCase{"encoded_ampersand", "R9=a%26b", FormEncoding::UrlEncoded, "R9", "a&b"},
        DecodeCase{"encoded_plus", "R9=a+b", FormEncoding::UrlEncoded, "R9", "a b"},
        // "&" in a raw value splits it: the text after it is a field of its own with no value.
        DecodeCase{"raw_ampersand_first", "city=Rock&Roll&nick=Bob", FormEncoding::Raw, "city", "Rock"},
        DecodeCase{"raw_ampersand_rest", "city=Rock&Roll&nick=Bob", FormEncoding::Raw, "Roll", ""},
        DecodeCase{"value_with_equals", "pw=a=b", FormEncoding::Raw, "pw", "a=b"},
        DecodeCase{"empty_value", "label0=&nick=Bob", FormEncoding::UrlEncoded, "label0", ""},
        DecodeCase{"trailing_star", "R10=#*", FormEncoding::Raw, "R10", "#*"}),
    [](const auto& info) { return std::string(info.param.label); });

struct RefusalCase {
    const char* label;
    std::string body;
    FormEncoding encoding;
    FormError error;
};

class FormRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FormRefusal, FailsTheWholeBody)
{
    const RefusalCase& c = GetParam();
    const FormLimits limits;
    FormBody form = FormBody::Split(c.body, limits);
    // A Split error wins, and Decode runs only on a body that split cleanly, so each case names
    // the first step that must fail.
    const FormError error = form.Error() != FormError::None ? form.Error() : form.Decode(c.encoding, limits);
    EXPECT_EQ(error, c.error);
}

// With the default limits, the test expects 5002 bytes to exceed the body limit. Values of 300 raw
// and 257 encoded characters must exceed only the value limit. A 30-character name must exceed the
// name limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormRefusal,
    ::testing::Values(
        RefusalCase{"too_large", "a=" + std::string(5000, 'x'), FormEncoding::Raw, FormError::BodyTooLarge},
        RefusalCase{"value_too_long", "a=" + std::string(300, 'x'), FormEncoding::Raw, FormError::ValueTooLong},
        RefusalCase{"encoded_too_long", "a=" + std::string(257, 'x'), FormEncoding::UrlEncoded, FormError::ValueTooLong},
        RefusalCase{"name_too_long", std::string(30, 'n') + "=1", FormEncoding::Raw, FormError::NameTooLong},
        RefusalCase{"empty_name", "=1&a=2", FormEncoding::Raw, FormError::EmptyName},
        // A raw value holding "&pw=" must not smuggle in a second password.
        RefusalCase{"duplicate", "nick=Bob&pw=x&pw=y", FormEncoding::Raw, FormError::DuplicateName},
        RefusalCase{"bad_escape", "city=%G1", FormEncoding::UrlEncoded, FormError::BadEscape},
        RefusalCase{"cut_escape", "city=ab%4", FormEncoding::UrlEncoded, FormError::BadEscape},
        RefusalCase{"too_many_fields",
                    [] {
                        std::string body;
                        // 41 fields, each followed by '&'; the trailing empty piece is dropped, so
                        // the 41 fields are what must pass the default field limit.
                        for (int i = 0; i < 41; ++i) body += "f" + std::to_string(i) + "=1&";
                        return body;
                    }(),
                    FormEncoding::Raw, FormError::TooManyFields}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FormBody, KeepsTheOrderAndIgnoresEmptyPieces)
{
    const FormLimits limits;
    // The doubled and trailing '&' leave empty pieces that are dropped, not refused as empty names
    // as '=1' is; a and b keep their order.
    FormBody form = FormBody::Split("a=1&&b=2&", limits);
    ASSERT_EQ(form.Decode(FormEncoding::Raw, limits), FormError::None);
    ASSERT_EQ(form.Fields().size(), 2u);
    EXPECT_EQ(form.Fields()[0].name, "a");
    EXPECT_EQ(form.Fields()[1].name, "b");
}

} // namespace
