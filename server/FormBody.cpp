/*
 * Parses a form body in two passes. Split cuts it at "&" and "=", decodes names at once, and keeps
 * values raw under size, count and uniqueness limits. Decode later turns each value into UTF-8 by
 * the operation's encoding. The first failure is kept in error_ and stops the parse; Decode
 * returns it at once when Split already failed. Lookups match an exact name in posted order.
 */
#include "FormBody.h"

#include "storage/Cp1251.h"

#include <algorithm>

namespace corvane::server {

namespace {

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "%xx" and "+" of the encoded form; nothing when an escape is broken.
std::optional<std::string> PercentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '+') {
            out += ' ';
        } else if (ch == '%') {
            // Needs two characters after "%": a trailing "%4" gives nothing, "%41" gives "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

FormBody FormBody::Split(std::string_view body, const FormLimits& limits)
{
    FormBody form;
    if (body.size() > limits.maxBody) {
        form.error_ = FormError::BodyTooLarge;
        return form;
    }
    std::size_t start = 0;
    // "<=" lets the piece after the last "&" be read; an empty body yields one empty piece and no
    // fields.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view piece = body.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue; // "a=1&&b=2" and a trailing "&" carry no field
        // Checked before adding, so exactly maxFields fields pass and one more fails the body.
        if (form.fields_.size() == limits.maxFields) {
            form.error_ = FormError::TooManyFields;
            return form;
        }
        const std::size_t eq = piece.find('=');
        const std::string_view rawName = piece.substr(0, std::min(eq, piece.size()));
        // Only the first "=" splits, so "a=b=c" gives the value "b=c"; a piece without "=" gets an
        // empty value.
        const std::string_view rawValue = eq == std::string_view::npos ? std::string_view{} : piece.substr(eq + 1);
        const std::optional<std::string> name = PercentDecoded(rawName);
        if (!name) {
            form.error_ = FormError::BadEscape;
            return form;
        }
        if (name->empty()) {
            form.error_ = FormError::EmptyName;
            return form;
        }
        if (name->size() > limits.maxName) {
            form.error_ = FormError::NameTooLong;
            return form;
        }
        if (form.Has(*name)) {
            // A second field of the same name is how a raw value could smuggle in another field.
            form.error_ = FormError::DuplicateName;
            return form;
        }
        // Three bytes per character is the most an escaped value can take.
        if (rawValue.size() > limits.maxValue * 3) {
            form.error_ = FormError::ValueTooLong;
            return form;
        }
        form.fields_.push_back({*name, std::string(rawValue)});
    }
    return form;
}

FormError FormBody::Decode(FormEncoding encoding, const FormLimits& limits)
{
    if (error_ != FormError::None) return error_;
    for (FormField& field : fields_) {
        // Raw values are taken byte for byte; only UrlEncoded values are percent-decoded.
        std::string bytes = field.value;
        if (encoding == FormEncoding::UrlEncoded) {
            std::optional<std::string> decoded = PercentDecoded(field.value);
            // Storing the error makes a later Decode return it at once; fields converted before
            // the failure stay converted.
            if (!decoded) return error_ = FormError::BadEscape;
            bytes = std::move(*decoded);
        }
        // The limit applies to the bytes before the code page 1251 conversion, so a stored UTF-8
        // value can be longer than maxValue.
        if (bytes.size() > limits.maxValue) return error_ = FormError::ValueTooLong;
        field.value = storage::Utf8FromCp1251(bytes);
    }
    return FormError::None;
}

bool FormBody::Has(std::string_view name) const
{
    return std::any_of(fields_.begin(), fields_.end(), [name](const FormField& f) { return f.name == name; });
}

std::optional<std::string> FormBody::SuffixAfter(std::string_view prefix) const
{
    for (const FormField& field : fields_)
        if (field.name.starts_with(prefix)) return field.name.substr(prefix.size());
    return std::nullopt;
}

std::optional<std::string_view> FormBody::Get(std::string_view name) const
{
    for (const FormField& field : fields_)
        if (field.name == name) return std::string_view(field.value);
    return std::nullopt;
}

std::string FormBody::GetOr(std::string_view name, std::string_view fallback) const
{
    return std::string(Get(name).value_or(fallback));
}

} // namespace corvane::server
