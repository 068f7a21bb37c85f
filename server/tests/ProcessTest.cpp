// The program itself: "listening on <port>" once ready on a free port, a clean stop on SIGTERM, a clear
// complaint about a wrong command line.
#include <gtest/gtest.h>

#include <httplib.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the built service binary as a child through Start, feeding its standard input and reading
// its standard output. A test reads the first output line to learn the port, talks to the service
// over HTTP with httplib and stops it with SIGTERM. Wait turns the child's end into an exit
// status. The command-line test expects status 2 for every malformed argument set. The admin test
// runs each sub-command as its own child before one serving child reads back what they wrote. The
// database and other files these tests create are named after the test's process id and removed at
// the end.
struct Child {
    // pid stays -1 and out null when a pipe cannot be made.
    pid_t pid = -1;
    FILE* out = nullptr;
};

// The program with its standard input given whole and its standard output to read.
Child Start(const std::vector<std::string>& arguments, const std::string& input = {})
{
    int pipeFds[2];
    int inputFds[2];
    if (pipe(pipeFds) != 0) return {};
    if (pipe(inputFds) != 0) return {};
    const pid_t pid = fork();
    // In the child, stdout goes into one pipe and stdin comes from the other; every original pipe
    // end is closed, so only the parent holds the input's write end.
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(inputFds[0], STDIN_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        close(inputFds[0]);
        close(inputFds[1]);
        std::vector<char*> argv;
        std::string program = CORVANE_SERVICE_PATH;
        argv.push_back(program.data());
        // The copies give execv the mutable char pointers it takes, ending with the null pointer
        // it requires.
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit leaves the parent's inherited buffers unflushed, and
        // 127 is the status the child exits with.
        _exit(127);
    }
    // The parent closes the ends it does not use, so the child sees end of input once the write
    // end is closed.
    close(pipeFds[1]);
    close(inputFds[0]);
    // Small enough for the pipe's buffer, so the write never waits for the child.
    if (!input.empty() && write(inputFds[1], input.data(), input.size()) < 0) close(inputFds[1]);
    close(inputFds[1]);
    return {pid, fdopen(pipeFds[0], "r")};
}

int Wait(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus the signal number, so it never matches the 0 or
    // 2 a test expects from a normal exit.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ServiceProcess, PrintsItsPortAndStopsOnSigterm)
{
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("corvane-process-" + std::to_string(::getpid()) + ".db");
    // Port 0 lets the service take a free port, which it prints.
    Child child = Start({"--port", "0", "--db", "sqlite:" + db.string()});
    ASSERT_GT(child.pid, 0);
    std::array<char, 128> line{};
    // fgets blocks until the service prints its ready line.
    ASSERT_NE(fgets(line.data(), line.size(), child.out), nullptr);
    int port = 0;
    ASSERT_EQ(std::sscanf(line.data(), "listening on %d", &port), 1) << line.data();
    EXPECT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    // A post of only label1=0 must get "$0" back, showing the service answers requests.
    const auto reply = client.Post("/qel/account.php", "label1=0", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "$0\n");

    kill(child.pid, SIGTERM);
    // A clean stop on SIGTERM exits with status 0.
    EXPECT_EQ(Wait(child.pid), 0);
    fclose(child.out);
    // SQLite can leave -wal and -shm files beside the database.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

TEST(ServiceProcess, RefusesAWrongCommandLine)
{
    // A port out of range, a missing --db, an unsupported database scheme, an unknown option, and
    // admin commands given the wrong place, too few values or an unknown action must each end with
    // status 2.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "80000", "--db", "sqlite:x.db"}, {"--port", "0"},
          {"--port", "0", "--db", "mysql://x"}, {"--port", "0", "--db", "sqlite:x.db", "--bogus", "1"},
          {"admin", "--files", "x", "config", "a", "b"}, {"admin", "--db", "sqlite:x.db", "news", "only title"},
          {"admin", "--db", "sqlite:x.db", "erase"}}) {
        Child child = Start(arguments);
        EXPECT_EQ(Wait(child.pid), 2);
        fclose(child.out);
    }
}

// The operator's sub-commands write the configuration page, the news and the pictures that a running service
// serves, and back the database up.
TEST(ServiceProcess, AdminCommandsReachTheRunningService)
{
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("corvane-admin-" + std::to_string(::getpid()) + ".db");
    const std::string url = "sqlite:" + db.string();
    const std::filesystem::path files = db.string() + ".files";
    // Runs one admin sub-command in its own process against the database, or another place such as
    // --files, and feeds it input on stdin. It returns the exit status.
    const auto admin = [&url](const std::vector<std::string>& command, const std::string& where = "--db",
                              const std::string& place = {}, const std::string& input = {}) {
        std::vector<std::string> arguments{"admin", where, place.empty() ? url : place};
        arguments.insert(arguments.end(), command.begin(), command.end());
        Child child = Start(arguments, input);
        const int status = Wait(child.pid);
        fclose(child.out);
        return status;
    };
    EXPECT_EQ(admin({"config", "WTGamesPatt", "aHR0cDovL3d0"}), 0);
    EXPECT_EQ(admin({"config", "AccPath", "YWNj"}), 0);
    EXPECT_EQ(admin({"config", "CTGamesPause", "1"}), 0);
    EXPECT_EQ(admin({"config", "StatPath", "has#hash"}), 1); // "#" would end the value early
    EXPECT_EQ(admin({"config", "Bogus", "1"}), 1);
    EXPECT_EQ(admin({"news", "New decks", "Four <b>new</b> decks"}), 0);
    EXPECT_EQ(admin({"news", "Tournament", "Sunday at 18:00"}), 0);
    const std::filesystem::path jpeg = db.string() + ".jpg";
    // Eleven bytes that the picture command accepts as a JPEG, unlike the database file given
    // next.
    std::ofstream(jpeg, std::ios::binary) << std::string("\xFF\xD8\xFF\xE0picture", 11);
    EXPECT_EQ(admin({"picture", "Bob", jpeg.string()}, "--files", files.string()), 0);
    EXPECT_EQ(admin({"picture", "Bob", db.string()}, "--files", files.string()), 1); // not a JPEG
    // A nick holding a path part is refused.
    EXPECT_EQ(admin({"picture", "../Bob", jpeg.string()}, "--files", files.string()), 1);
    const std::filesystem::path backup = db.string() + ".backup";
    EXPECT_EQ(admin({"backup", backup.string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(admin({"backup", backup.string()}), 1); // never over an existing file
    // The game server's key comes on standard input; an empty line keeps the key set before.
    const std::vector<std::string> tour{"tour-server", "81", "Y", "10.0.0.5", "25700", "Main hall"};
    // A key as short as "short" is refused. The longer key is stored and later lets the game
    // server's placek post through.
    EXPECT_EQ(admin(tour, "--db", {}, "short\n"), 1);
    EXPECT_EQ(admin(tour, "--db", {}, "k3y-of-the-game-server-7\n"), 0);
    // The empty line keeps the stored key while the other fields change, as the later
    // serverinforead answer shows.
    EXPECT_EQ(admin({"tour-server", "81", "N", "10.0.0.6", "25800", "Hall"}, "--db", {}, "\n"), 0);
    EXPECT_EQ(admin({"tour-server", "81", "Y", "10.0.0.6", "65530", "Hall"}, "--db", {}, "\n"), 1); // ports past 65535

    // The serving child reads the same database and files folder the admin commands wrote to.
    Child child = Start({"--port", "0", "--db", url, "--files", files.string()});
    std::array<char, 128> line{};
    ASSERT_NE(fgets(line.data(), line.size(), child.out), nullptr);
    int port = 0;
    ASSERT_EQ(std::sscanf(line.data(), "listening on %d", &port), 1);
    httplib::Client client("127.0.0.1", port);

    const auto config = client.Get("/qel/config.php");
    ASSERT_TRUE(config);
    const std::string page = config->body;
    // The game reads 12 characters after the start of "WTGamesPatt" up to the next "#", 8 after "AccPath".
    const std::size_t patt = page.find("WTGamesPatt");
    ASSERT_NE(patt, std::string::npos);
    // patt + 12 skips the 11-letter name and one separator; the value runs up to the next '#'.
    EXPECT_EQ(page.substr(patt + 12, page.find('#', patt) - patt - 12), "aHR0cDovL3d0");
    const std::size_t acc = page.find("AccPath");
    ASSERT_NE(acc, std::string::npos);
    // acc + 8 skips the 7-letter name and its separator.
    EXPECT_EQ(page.substr(acc + 8, page.find('#', acc) - acc - 8), "YWNj");
    EXPECT_NE(page.find("CTGamesPause"), std::string::npos);
    // Only the keys that were set appear: WTGamesPause was never set and StatPath was refused.
    EXPECT_EQ(page.find("WTGamesPause"), std::string::npos);
    EXPECT_EQ(page.find("StatPath"), std::string::npos);

    const auto news = client.Get("/qel/news.php");
    ASSERT_TRUE(news);
    const std::size_t marker = news->body.find("QelNews");
    ASSERT_NE(marker, std::string::npos);
    // The five digits after the 7-letter marker read 00002 after two news items were posted.
    EXPECT_EQ(news->body.substr(marker + 7, 5), "00002");
    EXPECT_NE(news->body.find("Four &lt;b&gt;new&lt;/b&gt; decks"), std::string::npos);
    EXPECT_LT(news->body.find("Tournament"), news->body.find("New decks")); // the newest first

    // The picture under any case of its nick; nothing outside the pictures folder.
    const auto picture = client.Get("/qel/pictures/BOB.jpg");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // The 11 bytes written earlier come back at the same length.
    EXPECT_EQ(picture->body.size(), 11u);
    // A nick with no picture, an encoded '..' and an empty nick must all get 404.
    for (const char* path : {"/qel/pictures/Ann.jpg", "/qel/pictures/..%2Fpictures%2Fbob.jpg", "/qel/pictures/.jpg"}) {
        const auto refused = client.Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }

    const auto tourPost = [&client](const std::string& body) {
        const auto reply = client.Post("/qel/tour.php", body, "application/x-www-form-urlencoded");
        return reply ? reply->body : std::string("<no reply>");
    };
    // The latest tour-server settings are served: N, the second address, its port and the hall
    // name.
    EXPECT_EQ(tourPost("serverinforead=0&gid=81"), "$N 10.0.0.6 25800 Hall*\n");
    ASSERT_TRUE(client.Post("/qel/account.php",
                            "nick=Bob&pw=bob123&city=Moscow&country1=Europe&country2=1-001&sex=M&email=b@x.ru"
                            "&dater=01.01.2026&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0",
                            "application/x-www-form-urlencoded"));
    // The key given on stdin earlier lets this placek post for Bob through.
    EXPECT_EQ(tourPost("placek=0&kon1=2&nick=Bob&key=k3y-of-the-game-server-7"), "$1\n");
    EXPECT_EQ(tourPost("readrating3=0&nick=Bob"), "$Bob 0 2 0 1-001 Moscow M 0.0.0.0*\n");

    kill(child.pid, SIGTERM);
    EXPECT_EQ(Wait(child.pid), 0);
    fclose(child.out);
    // The .jpg and .backup files were made beside the database, and the files folder is removed
    // next.
    for (const char* suffix : {"", "-wal", "-shm", ".jpg", ".backup"}) std::filesystem::remove(db.string() + suffix);
    std::filesystem::remove_all(files);
}

} // namespace
