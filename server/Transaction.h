// One transaction on a connection: rolled back unless committed, so an early return or an exception leaves
// nothing half-written.
#pragma once

#include "SqlConnection.h"

namespace corvane::server {

class Transaction {
public:
    Transaction(SqlConnection& connection, Isolation isolation) : connection_(connection)
    {
        connection_.Begin(isolation);
    }
    ~Transaction()
    {
        if (!finished_) {
            try {
                connection_.Rollback();
            } catch (const DbError&) {
                // The connection reports itself broken on its next use.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit()
    {
        connection_.Commit();
        finished_ = true;
    }

private:
    SqlConnection& connection_;
    bool finished_ = false;
};

} // namespace corvane::server
