// The program itself: "listening on <port>" once ready on a free port, a clean stop on SIGTERM, a clear
// complaint about a wrong command line.
#include <gtest/gtest.h>

#include <httplib.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Child Start(const std::vector<std::string>& arguments)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        std::string program = CORVANE_SERVICE_PATH;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, fdopen(pipeFds[0], "r")};
}

int Wait(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ServiceProcess, PrintsItsPortAndStopsOnSigterm)
{
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("corvane-process-" + std::to_string(::getpid()) + ".db");
    Child child = Start({"--port", "0", "--db", "sqlite:" + db.string()});
    ASSERT_GT(child.pid, 0);
    std::array<char, 128> line{};
    ASSERT_NE(fgets(line.data(), line.size(), child.out), nullptr);
    int port = 0;
    ASSERT_EQ(std::sscanf(line.data(), "listening on %d", &port), 1) << line.data();
    EXPECT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post("/qel/account.php", "label1=0", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "$0\n");

    kill(child.pid, SIGTERM);
    EXPECT_EQ(Wait(child.pid), 0);
    fclose(child.out);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

TEST(ServiceProcess, RefusesAWrongCommandLine)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "80000", "--db", "sqlite:x.db"}, {"--port", "0"},
          {"--port", "0", "--db", "mysql://x"}, {"--port", "0", "--db", "sqlite:x.db", "--bogus", "1"}}) {
        Child child = Start(arguments);
        EXPECT_EQ(Wait(child.pid), 2);
        fclose(child.out);
    }
}

} // namespace
