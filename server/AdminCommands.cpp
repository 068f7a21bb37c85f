#include "AdminCommands.h"

#include "ConnectionPool.h"
#include "Migrations.h"
#include "SitePages.h"
#include "Transaction.h"

#include <chrono>
#include <ctime>

namespace corvane::server {

namespace {

std::string PostedStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

} // namespace

std::string RunAdmin(const AdminCommand& command)
{
    try {
        ConnectionPool pool(command.db, 1);
        auto db = pool.Acquire();
        Migrate(*db);
        if (command.action == AdminAction::Config) {
            if (!ConfigNameKnown(command.first)) return "unknown entry " + command.first;
            if (!ConfigValueAllowed(command.second)) return "a value may not hold '#', '<', '>' or a line break";
            db->Run("INSERT INTO config (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                    {command.first, command.second});
            return {};
        }
        if (command.first.empty() || command.first.size() > 200 || command.second.size() > 10000)
            return "a title of 1 to 200 bytes and a text of up to 10000";
        Transaction transaction(*db, Isolation::Write);
        db->Run("INSERT INTO news (number, title, body, posted) "
                "SELECT COALESCE(MAX(number), 0) + 1, ?, ?, ? FROM news",
                {command.first, command.second, PostedStamp()});
        transaction.Commit();
        return {};
    } catch (const DbError& error) {
        return error.what();
    }
}

} // namespace corvane::server
