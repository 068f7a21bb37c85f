// What one service operation gave: whether it went through, and what its reply held.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OperationCatalogue.h"

namespace corvane::online {

enum class Outcome {
    Done,    // the reply was read
    Taken,   // a registration whose nick is taken ("is")
    Refused, // a reply without what the operation expects (a refused login, no "$" for a value)
    Failed,  // no reply: no connection, a time-out, an HTTP error, another request in flight
};

struct ServiceAnswer {
    Outcome outcome = Outcome::Failed;
    std::optional<long long> value;
    // Each record's fields with index 0 the piece before the first; one record for the record shapes.
    std::vector<std::vector<std::string>> records;
    std::string reply; // UTF-8
};

// Reads a reply (UTF-8) by the operation's shape.
ServiceAnswer ReadAnswer(ReplyShape shape, std::string_view reply);

// One line: "ok", "taken", "refused" or "failed", then "value=<n>" and each record as "1=<f1> 2=<f2> …",
// records separated by " | ".
std::string AnswerLine(const ServiceAnswer& answer);

} // namespace corvane::online
