/*
 * Runs one "service" command through the online client: the operation is looked up by name, each
 * later word becomes a form field, and the reply is turned into one answer line by AnswerLine.
 */
#include "ServiceCommand.h"

#include "OnlineCommands.h"
#include "ProbeArgs.h"
#include "online/ServiceClient.h"

namespace corvane::probe {

std::optional<std::string> RunServiceCommand(const std::vector<std::string_view>& words)
{
    if (words.empty() || words[0] != "service") return std::nullopt;
    // Only the base address and the operation are required; a command with no name=value words
    // performs the operation with no fields.
    if (words.size() < 3) Fail("expected service <base address> <operation> <name>=<value> ...");
    const auto operation = online::OperationNamed(words[2]);
    if (!operation) Fail("unknown operation " + Quoted(words[2]));
    online::FormFields fields;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::size_t equals = words[i].find('=');
        // The split is at the first '=', so "a=b=c" gives name "a" and value "b=c"; an empty name
        // is refused, an empty value is kept.
        if (equals == std::string_view::npos || equals == 0) Fail("expected name=value, got " + Quoted(words[i]));
        fields.emplace_back(std::string(words[i].substr(0, equals)), SpacedText(words[i].substr(equals + 1)));
    }
    online::ServiceClient client(online::ServiceAddresses::Under(std::string(words[1])));
    return online::AnswerLine(client.Perform(*operation, fields));
}

} // namespace corvane::probe
