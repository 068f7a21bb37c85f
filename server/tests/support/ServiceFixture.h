// The real service on a free loopback port over SQLite or over a PostgreSQL server of the tests' own, with
// the requests most tests start from.
#pragma once

#include "PostgresServer.h"
#include "ReplyReader.h"
#include "RunningService.h"
#include "server/ConnectionPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace corvane::server::testing {

// The parameter of the Service tests; each test runs once per backend.
enum class Backend { Sqlite, Postgres };

// gtest finds this overload and uses it to print the parameter in failure messages.
inline void PrintTo(Backend backend, std::ostream* out)
{
    *out << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

// The fields other than nick, pw and city are fixed. Nothing is URL-encoded, so callers must pass
// text that is already form-safe.
inline std::string RegisterBody(const std::string& nick, const std::string& pw, const std::string& city = "Moscow")
{
    return "nick=" + nick + "&pw=" + pw + "&city=" + city +
           "&country1=Europe&country2=1-001&sex=M&email=m@mail.ru&dater=13.12.2026&R01=xxx&R02=xxx&R03=xxx"
           "&R04=500&R05=0&R06=0";
}

// SetUp prepares a fresh database for the chosen backend and a downloads folder, then starts the
// service. TearDown stops the service before deleting the folders.
class Service : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::Postgres) {
            // A skip in SetUp means the test body is not run at all.
            if (!PostgresServer::Binaries()) GTEST_SKIP() << "PostgreSQL is not installed (package postgresql)";
            PostgresServer& postgres = SharedPostgres();
            // A fatal assertion in SetUp ends it, and gtest then skips the test body.
            ASSERT_TRUE(postgres.Running()) << postgres.Failure();
            // Each test gets its own new database on the shared server, so tests never see each
            // other's rows.
            url_ = DbUrl{DbKind::Postgres, postgres.FreshDatabase()};
        } else {
            // The process id and the test name keep parallel processes and different tests from
            // sharing one file. remove_all clears anything left from an earlier run with the same
            // name.
            folder_ = std::filesystem::temp_directory_path() /
                      ("corvane-service-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(folder_);
            std::filesystem::create_directories(folder_);
            url_ = DbUrl{DbKind::Sqlite, (folder_ / "service.db").string()};
        }
        // Named only by process id, so every test in the process uses this folder; TearDown
        // removes it and the next SetUp makes it again.
        files_ = std::filesystem::temp_directory_path() / ("corvane-downloads-" + std::to_string(::getpid()));
        std::filesystem::create_directories(files_);
        std::ofstream(files_ / "QelRadio.rad") << "stations";
        // Written beside files_, outside the folder handed to the service. TearDown does not
        // delete it.
        std::ofstream(files_.parent_path() / "corvane-outside.txt") << "private";
        // The write rate and burst are left at their defaults, so writes are not limited.
        service_ = std::make_unique<RunningService>(url_, files_);
        // A port of 0 or less means Bind failed and no serving thread was started.
        ASSERT_GT(service_->Port(), 0);
    }
    void TearDown() override
    {
        // The service is reset first, so it stops before its database folder is deleted.
        service_.reset();
        std::error_code error;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
        if (!files_.empty()) std::filesystem::remove_all(files_, error);
    }

    std::string Account(const std::string& body, const std::string& cookie = {}) const
    {
        return service_->Post("/qel/account.php", body, cookie);
    }
    std::string Results(const std::string& body) const { return service_->Post("/qel/results.php", body); }

    void Register(const std::string& nick, const std::string& pw) const
    {
        // Registration must reply exactly "ok\n"; anything else fails the test.
        ASSERT_EQ(Account(RegisterBody(nick, pw)), "ok\n");
    }
    std::int64_t Points(const std::string& nick) const
    {
        // -1 when the reply has no "$" followed by digits. For example, "ok $150\n" gives 150.
        return ReadValue(Account("nick=" + nick + "&labelqelread=0"), Dollar::First).value_or(-1);
    }
    // Gives an account points the way the service does itself: a place in an account table.
    void Grant(const std::string& nick, std::int64_t amount) const;

    DbUrl url_;
    std::filesystem::path folder_;
    std::filesystem::path files_;
    std::unique_ptr<RunningService> service_;
};

inline void Service::Grant(const std::string& nick, std::int64_t amount) const
{
    // Straight into the database, as the operator would: the service never takes points from a post.
    ConnectionPool pool(url_, 1);
    // A pool of one connection is enough for a single update. The nick matches through lower(), so
    // a nick registered as "Ann" is found by "ann" as well, provided nick_key was stored
    // lower-cased.
    pool.Acquire()->Run("UPDATE accounts SET r04 = r04 + ? WHERE nick_key = lower(?)", {amount, nick});
}

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    // Becomes the suffix of each test's name, so every backend shows as a separate test.
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

} // namespace corvane::server::testing
