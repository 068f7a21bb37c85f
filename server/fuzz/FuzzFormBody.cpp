// Any bytes as a posted body: split, told apart, decoded in both forms, never a crash, and whatever
// survives holds only fields within the limits.
#include "server/FormBody.h"
#include "server/Operation.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace corvane::server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const FormLimits limits;
    for (const FormEncoding encoding : {FormEncoding::Raw, FormEncoding::UrlEncoded}) {
        FormBody form = FormBody::Split(body, limits);
        for (const Endpoint endpoint : {Endpoint::Account, Endpoint::Results, Endpoint::Chat, Endpoint::Stat})
            (void)IdentifyOperation(endpoint, form);
        if (form.Decode(encoding, limits) != FormError::None) continue;
        if (form.Fields().size() > limits.maxFields) std::abort();
        for (const FormField& field : form.Fields()) {
            if (field.name.empty() || field.name.size() > limits.maxName) std::abort();
            // Each cp1251 byte becomes at most three UTF-8 bytes.
            if (field.value.size() > limits.maxValue * 3) std::abort();
        }
    }
    return 0;
}
