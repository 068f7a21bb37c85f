// An application/x-www-form-urlencoded body split into its fields. The game posts some operations as a raw
// form (values inserted as they are, code page 1251) and others URL-encoded, so the pieces are kept as sent
// until the operation, known from its marker fields, says how to decode them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::server {

enum class FormEncoding { Raw, UrlEncoded };

enum class FormError {
    None,
    BodyTooLarge,
    TooManyFields,
    EmptyName,
    NameTooLong,
    ValueTooLong,
    DuplicateName,
    BadEscape,
};

struct FormLimits {
    std::size_t maxBody = 4096;
    std::size_t maxFields = 40;
    std::size_t maxName = 24;
    std::size_t maxValue = 256;
};

struct FormField {
    std::string name;
    std::string value; // UTF-8 once decoded
};

class FormBody {
public:
    // Splits at "&" and the first "=" of each piece; a piece without "=" is a name with an empty value
    // (what a raw value holding "&" turns into). Names are percent-decoded (they are ASCII either way).
    static FormBody Split(std::string_view body, const FormLimits& limits);

    FormError Error() const { return error_; }
    bool Has(std::string_view name) const;
    // What follows `prefix` in the first field name that starts with it: the tournament's markers carry a
    // place or a table kind in their names ("client3on2", "top10s").
    std::optional<std::string> SuffixAfter(std::string_view prefix) const;
    const std::vector<FormField>& Fields() const { return fields_; }

    // Decodes every value from the given form into UTF-8; an escape that is not "%" and two hex digits, or a
    // decoded value over the length limit, fails the whole body.
    FormError Decode(FormEncoding encoding, const FormLimits& limits);

    // The decoded value, or nothing when the field is absent.
    std::optional<std::string_view> Get(std::string_view name) const;
    std::string GetOr(std::string_view name, std::string_view fallback) const;

private:
    std::vector<FormField> fields_;
    FormError error_ = FormError::None;
};

} // namespace corvane::server
