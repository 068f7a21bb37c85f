/*
 * Decides whether a request may act on an account, by password or by session token. A password
 * check first asks the in-memory LoginCache, then falls back to the stored hash and remembers a
 * success. A session check is one query against the sessions table, so any instance sharing the
 * database accepts a token another instance issued. AuthorisedNick applies this to a request: it
 * validates the nick, derives its key and hands the optional "pw" field and the request's session
 * to Allowed.
 */
#include "AccountAuth.h"

#include "FieldRules.h"
#include "PasswordHash.h"

#include <sodium.h>

namespace corvane::server {

AccountAuth::AccountAuth(std::chrono::seconds rememberFor, std::int64_t sessionSeconds)
    : cache_(rememberFor), sessionSeconds_(sessionSeconds)
{
}

bool AccountAuth::CheckPassword(SqlConnection& db, std::string_view nickKey, std::string_view password)
{
    const auto now = LoginCache::Clock::now();
    // A cache hit answers at once, with no query and no hash verification.
    if (cache_.Remembered(nickKey, password, now)) return true;
    const SqlRows rows = db.Run("SELECT pw_hash FROM accounts WHERE nick_key = ?", {std::string(nickKey)});
    // An absent account and a wrong password both give false, and only a verified password is
    // remembered.
    if (rows.empty() || !VerifyPassword(CellText(rows.front(), 0), password)) return false;
    cache_.Remember(nickKey, password, now);
    return true;
}

bool AccountAuth::CheckSession(SqlConnection& db, std::string_view nickKey, std::string_view token, std::int64_t now)
{
    // An empty token is refused before any query, so a request without a session never matches a
    // row.
    if (token.empty()) return false;
    const SqlRows rows = db.Run("SELECT 1 FROM sessions WHERE token = ? AND nick_key = ? AND expires > ?",
                                {std::string(token), std::string(nickKey), now});
    return !rows.empty();
}

bool AccountAuth::Allowed(SqlConnection& db, std::string_view nickKey, std::optional<std::string_view> password,
                          std::string_view token, std::int64_t now)
{
    // A sent password decides alone: a wrong one fails even when the request also carries a live
    // session.
    if (password) return CheckPassword(db, nickKey, *password);
    return CheckSession(db, nickKey, token, now);
}

std::string AccountAuth::OpenSession(SqlConnection& db, std::string_view nickKey, std::int64_t now)
{
    // 24 random bytes become a 48-character hex token; the extra byte in `hex` holds the
    // terminating zero sodium_bin2hex writes.
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    const std::string token(hex);
    // Expired sessions of every account are pruned whenever a session opens.
    db.Run("DELETE FROM sessions WHERE expires <= ?", {now});
    db.Run("INSERT INTO sessions (token, nick_key, expires) VALUES (?, ?, ?)",
           {token, std::string(nickKey), now + sessionSeconds_});
    return token;
}

std::optional<std::string> AuthorisedNick(OpContext& context)
{
    const FormBody& form = context.request.form;
    const std::string nick = form.GetOr("nick", "");
    if (!ValidNick(nick)) return std::nullopt;
    const std::string key = NickKey(nick);
    // A missing "pw" gives no password, which sends Allowed to the session check.
    if (!context.auth.Allowed(context.db, key, form.Get("pw"), context.request.session, context.request.now))
        return std::nullopt;
    return key;
}

} // namespace corvane::server
