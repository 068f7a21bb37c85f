/*
 * Carries out one operator command: setting a configuration entry, posting news, backing up an
 * SQLite database, publishing a member's picture, or recording a game's tournament server.
 * RunAdmin handles the picture without the database; every other action opens a one-connection
 * pool, brings the schema up to date with Migrate, then dispatches to its helper. Each helper
 * returns an empty string on success and a message for the operator otherwise, and a DbError is
 * turned into its message instead of escaping.
 */
#include "AdminCommands.h"

#include "ConnectionPool.h"
#include "FieldRules.h"
#include "FilePath.h"
#include "Migrations.h"
#include "ServerKey.h"
#include "ServiceExchange.h"
#include "SitePages.h"
#include "Transaction.h"

#include <ctime>
#include <fstream>
#include <sstream>

namespace corvane::server {

namespace {

// Upper bound on a published picture, 1 MiB.
constexpr std::size_t kPictureMax = 1024 * 1024;

std::string PostedStamp()
{
    // Stamps news with the machine's current time in UTC, to the minute.
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

std::string SetConfig(SqlConnection& db, const std::string& name, const std::string& value)
{
    if (!ConfigNameKnown(name)) return "unknown entry " + name;
    if (!ConfigValueAllowed(value)) return "a value may not hold '#', '<', '>' or a line break";
    // An upsert: a known name is created on first use and overwritten afterwards.
    db.Run("INSERT INTO config (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
           {name, value});
    return {};
}

std::string PostNews(SqlConnection& db, const std::string& title, const std::string& text)
{
    if (title.empty() || title.size() > 200 || text.size() > 10000)
        return "a title of 1 to 200 bytes and a text of up to 10000";
    // The write transaction keeps the MAX read and the insert together; an empty table gives
    // COALESCE(NULL, 0) + 1 = 1.
    Transaction transaction(db, Isolation::Write);
    db.Run("INSERT INTO news (number, title, body, posted) SELECT COALESCE(MAX(number), 0) + 1, ?, ?, ? FROM news",
           {title, text, PostedStamp()});
    transaction.Commit();
    return {};
}

std::string Backup(const AdminCommand& command, SqlConnection& db)
{
    if (command.db.kind != DbKind::Sqlite) return "back up PostgreSQL with pg_dump";
    const std::string& target = command.arguments[0];
    // An existing file is never overwritten; the operator must pick a new path.
    if (std::filesystem::exists(target)) return target + " exists already";
    // A consistent copy while instances keep serving.
    db.Run("VACUUM INTO ?", {target});
    return {};
}

// The picture goes whole to a temporary file beside its place and is renamed over it.
std::string PublishPicture(const AdminCommand& command)
{
    const std::string& nick = command.arguments[0];
    if (!ValidNick(nick)) return "not a valid nick: " + nick;
    std::ifstream in(command.arguments[1], std::ios::binary);
    if (!in) return "cannot read " + command.arguments[1];
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string jpeg = bytes.str();
    // A JPEG begins with the bytes FF D8 FF; the file must also hold at least four bytes and at
    // most kPictureMax.
    if (jpeg.size() < 4 || jpeg.size() > kPictureMax || jpeg.compare(0, 3, "\xFF\xD8\xFF") != 0)
        return "not a JPEG of up to 1 MB";
    const std::filesystem::path folder = PicturesFolder(command.files);
    std::error_code error;
    // Its error is not checked here; a missing folder shows up as the write below failing.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path target = folder / (NickKey(nick) + ".jpg");
    const std::filesystem::path temporary = folder / (NickKey(nick) + ".jpg.part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(jpeg.data(), static_cast<std::streamsize>(jpeg.size()));
        // The stream closes at the end of this block, before the rename.
        if (!out.flush()) return "cannot write " + temporary.string();
    }
    // Renaming within one folder replaces the old picture in one step, so a reader never sees a
    // half-written file.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot write " + target.string();
    }
    return {};
}

// The game server that hosts a game's tournament tables, and the key it saves scores with.
std::string SetTourServer(SqlConnection& db, const AdminCommand& command)
{
    const std::vector<std::string>& a = command.arguments;
    // gid runs 0 to 100000; the base port is capped at 65535 - 9 = 65526, so base_port + 9 still
    // fits in 65535.
    const auto gid = ParseInteger(a[0], 0, 100000);
    const auto basePort = ParseInteger(a[3], 1, 65535 - 9);
    if (!gid || (a[1] != "Y" && a[1] != "N") || !basePort) return "tour-server <gid> <Y|N> <address> <base port> <name>";
    if (a[2].empty() || a[2].size() > 64 || a[4].empty() || a[4].size() > 40)
        return "an address of up to 64 bytes and a name of up to 40";
    if (!command.secret.empty() && !ServerKeyAllowed(command.secret))
        return "a key of 16 to 128 printable characters without spaces, '&', '=' or '%'";
    // An empty key stores an empty hash, which the upsert below reads as keeping the key already
    // stored.
    const std::string hash = command.secret.empty() ? std::string() : ServerKeyHash(command.secret);
    // For a gid already present every field is replaced except key_hash, kept when the new one is
    // empty; rerunning without a key changes the address but keeps the old key.
    db.Run("INSERT INTO tour_servers (gid, state, address, base_port, name, key_hash) VALUES (?, ?, ?, ?, ?, ?) "
           "ON CONFLICT (gid) DO UPDATE SET state = excluded.state, address = excluded.address, "
           "base_port = excluded.base_port, name = excluded.name, key_hash = CASE WHEN excluded.key_hash = '' "
           "THEN tour_servers.key_hash ELSE excluded.key_hash END",
           {*gid, a[1], a[2], *basePort, a[4], hash});
    return {};
}

} // namespace

std::string RunAdmin(const AdminCommand& command)
{
    // A picture needs no database, so this command works even when the database is unreachable.
    if (command.action == AdminAction::Picture) return PublishPicture(command);
    try {
        ConnectionPool pool(command.db, 1);
        const auto db = pool.Acquire();
        // Runs before any command so each one sees the current schema.
        Migrate(*db);
        switch (command.action) {
        case AdminAction::Config: return SetConfig(*db, command.arguments[0], command.arguments[1]);
        case AdminAction::News: return PostNews(*db, command.arguments[0], command.arguments[1]);
        case AdminAction::Backup: return Backup(command, *db);
        case AdminAction::TourServer: return SetTourServer(*db, command);
        // Handled above; listed so the switch names every action.
        case AdminAction::Picture: break;
        }
        return {};
    } catch (const DbError& error) {
        return error.what();
    }
}

} // namespace corvane::server
