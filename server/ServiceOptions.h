// The command line: "--port <p> --db <url> [--files <folder>] [--host <address>] [--threads <n>]
// [--connections <n>] [--write-rate <n>]" serves; "admin …" are the operator's commands (Usage()).
#pragma once

#include "ServiceServer.h"

#include <string>
#include <variant>
#include <vector>

namespace corvane::server {

enum class AdminAction { Config, News, Picture, Backup, TourServer };

struct AdminCommand {
    DbUrl db;                     // for config, news and backup
    std::filesystem::path files;  // for picture: the downloads folder
    AdminAction action = AdminAction::Config;
    std::vector<std::string> arguments;
    std::string secret; // tour-server: the game server's key, read from standard input (empty: keep the old)
};

struct OptionsError {
    std::string message;
};

using ParsedOptions = std::variant<ServiceConfig, AdminCommand, OptionsError>;

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

std::string_view Usage();

} // namespace corvane::server
