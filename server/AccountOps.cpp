/*
 * Implements the account operations the game calls: registering, logging in, reading, spending and
 * transferring points, reading and saving the public profile, and counting members. Each reads its
 * form fields from the OpContext, validates them with the field rules and answers with a
 * ServiceReply whose second part carries a session token only after a login. Operations that
 * change an existing account pass AuthorisedNick first. Each write here uses RETURNING, and its
 * condition lives in the SQL itself (a conflict clause, a balance guard, a key match), so an empty
 * result is how a taken nick, a short balance or a missing account is detected.
 */
#include "AccountOps.h"

#include "AccountAuth.h"
#include "FieldRules.h"
#include "PasswordHash.h"
#include "Refusal.h"
#include "ReplyText.h"
#include "Transaction.h"

#include <array>
#include <ctime>

namespace corvane::server {

namespace {

// The public profile: the form's field names in the order the game sends and reads them, and the columns.
struct ProfileField {
    std::string_view form;
    std::string_view column;
};
// Only the first entry differs between form and column ("namei" is stored as name1); the array's
// order fixes both the SELECT column order and the reply's field order.
constexpr std::array<ProfileField, 14> kProfile{{
    {"namei", "name1"}, {"name2", "name2"}, {"about", "about"}, {"telephone", "telephone"},
    {"emailo", "emailo"}, {"website", "website"}, {"skype", "skype"}, {"ok", "ok"}, {"vk", "vk"},
    {"telegram", "telegram"}, {"facebook", "facebook"}, {"twitter", "twitter"},
    {"instagramm", "instagramm"}, {"youtube", "youtube"},
}};
// ProfileText allows up to twice this in bytes, so 200.
constexpr std::size_t kProfileFieldMax = 100;
// Small texts an account carries for the game (R01-R03, the country's short name).
constexpr std::size_t kShortTextMax = 24;

// Formats a Unix time as day.month.year in UTC; for example 0 gives "01.01.1970".
std::string Today(std::int64_t now)
{
    const std::time_t time = static_cast<std::time_t>(now);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &parts);
    return text;
}

bool ShortText(std::string_view text)
{
    return FieldAllowed(text, 1, kShortTextMax, Letters::LatinAndCyrillic);
}

bool ProfileText(std::string_view text)
{
    // Only length and control bytes below 0x20 are checked, so a tab or line break is refused
    // while any other byte passes.
    if (text.size() > kProfileFieldMax * 2) return false;
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20) return false;
    return true;
}


} // namespace

std::string RegisteredReply()
{
    return "ok\n";
}

std::string NickTakenReply()
{
    return "nick is taken\n";
}

ServiceReply RegisterAccount(OpContext& context)
{
    const FormBody& form = context.request.form;
    const std::string nick = form.GetOr("nick", "");
    const std::string pw = form.GetOr("pw", "");
    const std::string city = form.GetOr("city", "");
    const std::string country1 = form.GetOr("country1", "");
    const std::string country2 = form.GetOr("country2", "");
    const std::string sex = form.GetOr("sex", "");
    const std::string email = form.GetOr("email", "");
    // Absent R01 to R03 default to "xxx" rather than empty, which the minimum length of 1 in
    // ShortText would refuse.
    const std::array<std::string, 3> texts{form.GetOr("R01", "xxx"), form.GetOr("R02", "xxx"), form.GetOr("R03", "xxx")};
    bool valid = ValidNick(nick) && ValidPassword(pw) && ValidCity(city) && ShortText(country1) &&
                 ValidCountryCode(country2) && ValidSex(sex) && ValidEmail(email);
    // Once any field has failed, the remaining texts are not checked.
    for (const std::string& text : texts) valid = valid && ShortText(text);
    if (!valid) return Refused(Refusal::BadField);

    const std::optional<std::string> hash = HashPassword(pw);
    // A hashing failure is answered as Busy, not as a bad field.
    if (!hash) return Refused(Refusal::Busy);
    // The service stamps the date itself and every balance starts at 0, whatever the client sent.
    const SqlRows rows = context.db.Run(
        "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex, email, dater, r01, r02, r03) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (nick_key) DO NOTHING RETURNING nick_key",
        {NickKey(nick), nick, *hash, city, country1, country2, sex, email, Today(context.request.now), texts[0],
         texts[1], texts[2]});
    // ON CONFLICT DO NOTHING returns no row for an existing key, so the insert itself detects a
    // taken nick without a prior SELECT, and two registrations of one nick cannot both insert.
    return {rows.empty() ? NickTakenReply() : RegisteredReply(), {}};
}

ServiceReply Login(OpContext& context)
{
    const FormBody& form = context.request.form;
    const std::string nick = form.GetOr("nick", "");
    const std::string pw = form.GetOr("pw", "");
    // Every failure, from a malformed nick to a wrong password or a missing row, gets the same
    // NoWordReply.
    if (!ValidNick(nick) || pw.empty()) return {NoWordReply(), {}};
    const std::string key = NickKey(nick);
    if (!context.auth.CheckPassword(context.db, key, pw)) return {NoWordReply(), {}};
    const SqlRows rows = context.db.Run(
        "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, r04, r05, r06 FROM accounts "
        "WHERE nick_key = ?",
        {key});
    if (rows.empty()) return {NoWordReply(), {}};
    std::vector<std::string> fields;
    // Twelve matches the columns in the SELECT above; a column added there needs this count raised
    // too.
    for (std::size_t c = 0; c < 12; ++c) fields.push_back(CellText(rows.front(), c));
    // Each successful login opens a new session; its token travels back as the reply's second
    // part.
    const std::string token = context.auth.OpenSession(context.db, key, context.request.now);
    return {RecordReply(fields, '$') + "\n", token};
}

ServiceReply ReadPoints(OpContext& context)
{
    const std::string nick = context.request.form.GetOr("nick", "");
    if (!ValidNick(nick)) return Refused(Refusal::BadField);
    const SqlRows rows = context.db.Run("SELECT r04 FROM accounts WHERE nick_key = ?", {NickKey(nick)});
    if (rows.empty()) return Refused(Refusal::NoSuchAccount);
    return {ValueReply(CellInt(rows.front(), 0)), {}};
}

ServiceReply SavePoints(OpContext& context)
{
    // A member may only spend: points come from a transfer or from the service's own rewards, never from
    // a client adding to its own balance.
    const std::optional<std::int64_t> change = ParseInteger(context.request.form.GetOr("R04", ""), -1000000000, 0);
    if (!change) return Refused(Refusal::OutOfRange);
    const std::optional<std::string> key = AuthorisedNick(context);
    if (!key) return Refused(Refusal::WrongPassword);
    const SqlRows rows = context.db.Run(
        "UPDATE accounts SET r04 = r04 + ? WHERE nick_key = ? AND r04 + ? >= 0 RETURNING r04", {*change, *key, *change});
    if (rows.empty()) return Refused(Refusal::NotEnoughPoints);
    return {ValueReply(CellInt(rows.front(), 0)), {}};
}

ServiceReply TransferPoints(OpContext& context)
{
    const FormBody& form = context.request.form;
    // The amount is always positive; debit and credit give it its sign.
    const std::optional<std::int64_t> amount = ParseInteger(form.GetOr("R04", ""), 1, 1000000000);
    const std::string member = form.GetOr("to", "");
    if (!amount || !ValidNick(member)) return Refused(Refusal::BadField);
    const std::optional<std::string> key = AuthorisedNick(context);
    if (!key) return Refused(Refusal::WrongPassword);
    const std::string memberKey = NickKey(member);
    // A transfer to oneself is refused, since debit and credit would hit the same row.
    if (memberKey == *key) return Refused(Refusal::BadField);

    // Both rows are changed in the order of their keys, so two transfers in opposite directions never wait
    // for each other's row.
    Transaction transaction(context.db, Isolation::Write);
    const auto debit = [&] {
        return context.db.Run("UPDATE accounts SET r04 = r04 - ? WHERE nick_key = ? AND r04 >= ? RETURNING r04",
                              {*amount, *key, *amount});
    };
    const auto credit = [&] {
        return context.db.Run("UPDATE accounts SET r04 = r04 + ? WHERE nick_key = ? RETURNING r04", {*amount, memberKey});
    };
    SqlRows debited;
    // Lower key first: "ann" sending to "bob" debits ann then credits bob, and "bob" sending to
    // "ann" credits ann then debits bob, so both touch ann's row first.
    if (*key < memberKey) {
        debited = debit();
        if (debited.empty()) return Refused(Refusal::NotEnoughPoints);
        if (credit().empty()) return Refused(Refusal::NoSuchAccount);
    } else {
        // When the credit runs first and the member is missing, no debit is attempted.
        if (credit().empty()) return Refused(Refusal::NoSuchAccount);
        debited = debit();
        if (debited.empty()) return Refused(Refusal::NotEnoughPoints);
    }
    transaction.Commit();
    // The reply is the sender's new balance, taken from the debit's RETURNING.
    return {ValueReply(CellInt(debited.front(), 0)), {}};
}

ServiceReply ReadProfile(OpContext& context)
{
    const std::string nick = context.request.form.GetOr("nick", "");
    if (!ValidNick(nick)) return Refused(Refusal::BadField);
    std::string sql = "SELECT ";
    // Builds "SELECT name1, name2, about, ..." from kProfile, so the columns come back in the
    // array's order.
    for (std::size_t i = 0; i < kProfile.size(); ++i) sql += std::string(i ? ", " : "") + std::string(kProfile[i].column);
    sql += " FROM accounts WHERE nick_key = ?";
    const SqlRows rows = context.db.Run(sql, {NickKey(nick)});
    if (rows.empty()) return Refused(Refusal::NoSuchAccount);
    std::vector<std::string> fields;
    for (std::size_t c = 0; c < kProfile.size(); ++c) fields.push_back(CellText(rows.front(), c));
    return {TildeRecordReply(fields) + "\n", {}};
}

ServiceReply SaveProfile(OpContext& context)
{
    const FormBody& form = context.request.form;
    SqlParams params;
    std::string sql = "UPDATE accounts SET ";
    for (std::size_t i = 0; i < kProfile.size(); ++i) {
        // An absent field defaults to "#" and an empty one is stored as "#", so no profile column
        // is written empty.
        const std::string value = form.GetOr(kProfile[i].form, "#");
        if (!ProfileText(value)) return Refused(Refusal::BadField);
        sql += std::string(i ? ", " : "") + std::string(kProfile[i].column) + " = ?";
        params.emplace_back(value.empty() ? std::string("#") : value);
    }
    // All fields are validated before authorising, so a malformed form costs no password check.
    const std::optional<std::string> key = AuthorisedNick(context);
    if (!key) return Refused(Refusal::WrongPassword);
    sql += " WHERE nick_key = ? RETURNING nick_key";
    params.emplace_back(*key);
    // No returned row means no account has that key.
    if (context.db.Run(sql, params).empty()) return Refused(Refusal::NoSuchAccount);
    return {ValueReply(1), {}};
}

ServiceReply ReadCounter(OpContext& context)
{
    const SqlRows rows = context.db.Run("SELECT COUNT(*) FROM accounts", {});
    // COUNT(*) yields one row; an empty result would read as 0.
    return {ValueReply(rows.empty() ? 0 : CellInt(rows.front(), 0)), {}};
}

} // namespace corvane::server
