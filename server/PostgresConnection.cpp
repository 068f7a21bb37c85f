/*
 * Runs SQL on one libpqxx connection, preparing each distinct statement text once under a
 * generated name and sending every parameter as text. After Begin, Run and Script use the open
 * transaction; otherwise each call runs in a one-off nontransaction. Commit and Rollback both drop
 * the transaction, so the next call runs outside one. libpqxx errors come out as DbError.
 */
#include "PostgresConnection.h"

#include <pqxx/pqxx>

#include <cstdio>

namespace corvane::server {

namespace {

// Parameters travel as text; the server types them from the statement.
std::optional<std::string> ParamText(const SqlParam& param)
{
    // A double is printed with 17 significant digits so that it reads back as the same value; 0.1
    // goes as "0.10000000000000001".
    if (std::holds_alternative<std::int64_t>(param)) return std::to_string(std::get<std::int64_t>(param));
    if (std::holds_alternative<double>(param)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", std::get<double>(param));
        return std::string(buffer);
    }
    if (std::holds_alternative<std::string>(param)) return std::get<std::string>(param);
    // Any other alternative yields nothing, which Run sends as a NULL parameter.
    return std::nullopt;
}

SqlRows Rows(const pqxx::result& result)
{
    SqlRows rows;
    rows.reserve(result.size());
    for (const auto& record : result) {
        SqlRow row;
        row.reserve(record.size());
        for (const auto& field : record) {
            // A NULL field becomes a default-constructed cell, kept apart from an empty string.
            if (field.is_null())
                row.emplace_back();
            else
                row.emplace_back(std::string(field.c_str(), field.size()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

struct PostgresConnection::Link {
    explicit Link(const std::string& url) : connection(url) {}
    pqxx::connection connection;
    std::unique_ptr<pqxx::work> work;
};

// A quote flips the quoted state, so a doubled quote inside a literal flips it twice and stays
// inside. "a = ? AND b = '?'" becomes "a = $1 AND b = '?'".
std::string NumberedPlaceholders(std::string_view sql)
{
    std::string out;
    int number = 0;
    bool quoted = false;
    for (const char ch : sql) {
        if (ch == '\'') quoted = !quoted;
        if (ch == '?' && !quoted)
            out += "$" + std::to_string(++number);
        else
            out += ch;
    }
    return out;
}

PostgresConnection::PostgresConnection(const std::string& url)
{
    try {
        link_ = std::make_unique<Link>(url);
    } catch (const std::exception& error) {
        throw DbError(std::string("cannot connect to PostgreSQL: ") + error.what());
    }
}

PostgresConnection::~PostgresConnection()
{
    // The transaction is dropped first, before the connection it runs on.
    if (link_) link_->work.reset();
}

const std::string& PostgresConnection::Prepared(std::string_view sql)
{
    const auto found = names_.find(sql);
    if (found != names_.end()) return found->second;
    // Names follow the map's size, so each is unique for the connection's life: the first
    // statement is "s1", the second "s2".
    std::string name = "s" + std::to_string(names_.size() + 1);
    link_->connection.prepare(name, NumberedPlaceholders(sql));
    // The returned reference stays valid because std::map never moves its nodes.
    return names_.emplace(std::string(sql), std::move(name)).first->second;
}

SqlRows PostgresConnection::Run(std::string_view sql, const SqlParams& params)
{
    try {
        const std::string& name = Prepared(sql);
        std::vector<std::optional<std::string>> texts;
        texts.reserve(params.size());
        for (const SqlParam& param : params) texts.push_back(ParamText(param));
        std::vector<const char*> values;
        values.reserve(texts.size());
        // A null pointer is how a NULL parameter is passed. The pointers point into texts, which
        // must live until the statement has run.
        for (const auto& text : texts) values.push_back(text ? text->c_str() : nullptr);
        const auto dynamic = pqxx::prepare::make_dynamic_params(values);
        if (link_->work) return Rows(link_->work->exec_prepared(name, dynamic));
        pqxx::nontransaction once(link_->connection);
        return Rows(once.exec_prepared(name, dynamic));
    } catch (const DbError&) {
        throw;
    } catch (const std::exception& error) {
        throw DbError(error.what());
    }
}

void PostgresConnection::Script(std::string_view sql)
{
    try {
        if (link_->work) {
            link_->work->exec(std::string(sql));
            return;
        }
        pqxx::nontransaction once(link_->connection);
        once.exec(std::string(sql));
    } catch (const std::exception& error) {
        throw DbError(error.what());
    }
}

void PostgresConnection::Begin(Isolation)
{
    // Read committed is enough: every write that depends on what it read does so in one statement.
    try {
        link_->work = std::make_unique<pqxx::work>(link_->connection);
    } catch (const std::exception& error) {
        throw DbError(error.what());
    }
}

void PostgresConnection::Commit()
{
    try {
        // A Commit with no open transaction just resets. A failed commit still drops the
        // transaction before throwing, so the connection is not left inside it.
        if (link_->work) link_->work->commit();
        link_->work.reset();
    } catch (const std::exception& error) {
        link_->work.reset();
        throw DbError(error.what());
    }
}

void PostgresConnection::Rollback()
{
    try {
        // Errors from abort are swallowed, so Rollback always ends with no transaction open.
        if (link_->work) link_->work->abort();
    } catch (const std::exception&) {
    }
    link_->work.reset();
}

} // namespace corvane::server
