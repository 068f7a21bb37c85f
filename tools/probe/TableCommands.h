// Probe commands that drive a headless table through the real game flow: one offline game at a time,
// commands of the local player, timer ticks, and the messages it would send.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::probe {

// The one table of a probe run.
class TableSession {
public:
    TableSession();
    ~TableSession();

    // nullopt when the command is not a table command; a malformed one throws ProbeError.
    std::optional<std::string> Run(const std::vector<std::string_view>& words);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace corvane::probe
