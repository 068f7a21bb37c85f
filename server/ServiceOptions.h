// The command line: "--port <p> --db <url> [--files <folder>] [--host <address>] [--threads <n>]
// [--connections <n>] [--write-rate <n>]" serves;
// "admin --db <url> config <name> <value>" and "admin --db <url> news <title> <text>" are the operator's.
#pragma once

#include "ServiceServer.h"

#include <string>
#include <variant>
#include <vector>

namespace corvane::server {

enum class AdminAction { Config, News };

struct AdminCommand {
    DbUrl db;
    AdminAction action = AdminAction::Config;
    std::string first;  // the entry's name, or the news title
    std::string second; // the entry's value, or the news text
};

struct OptionsError {
    std::string message;
};

using ParsedOptions = std::variant<ServiceConfig, AdminCommand, OptionsError>;

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

std::string_view Usage();

} // namespace corvane::server
