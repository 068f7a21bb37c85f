// The pages for people and the music through the real service: the club page rendered by a real headless
// browser, and the music list with the tracks it names, none reachable outside the music folder.
#include "server/AdminCommands.h"
#include "storage/Cp1251.h"
#include "support/ServiceFixture.h"

#include <array>
#include <cstdio>
#include <memory>

using namespace corvane::server;
using namespace corvane::server::testing;

namespace {

// Runs against both the SQLite and the Postgres backend. Seed fills the database three ways: posts
// through the service itself, one row written straight through SQL, and a news item through the
// admin command. The club test checks the served HTML first, and then, only if chromium is
// installed, the DOM a headless browser builds from it. The music test lays out a folder of valid,
// malformed and escaping entries. It checks the listed names and which paths are served.
class Pages : public Service {
protected:
    // A table of rows, the statistics, the tournament and a news item; one nick holds markup, as a database
    // filled by other means might.
    void Seed()
    {
        // Only Ann registers an account; the club page is later expected to show "Members: 1".
        ASSERT_EQ(Account(RegisterBody("Ann", "ann123", corvane::storage::Cp1251FromUtf8("Тверь"))), "ok\n");
        Results("gid=801&nick=Lou&city=Moscow&country=1-001&score=500&R7=M&R8=5.7f&R9=#&R10=#*");
        Results("gid=801&nick=Ann&city=" + corvane::storage::Cp1251FromUtf8("Тверь") +
                "&country=1-002&score=300&R7=F&R8=5.7f&R9=#&R10=#*");
        Results("gid=801&stat1=1&stat2=1");
        Results("gid=801&stat3=1&stat4=Ann");
        // A single-connection pool writes a row straight to world_rows, past the form checks;
        // score 100 places it third below Lou's 500 and Ann's 300.
        ConnectionPool pool(url_, 1);
        pool.Acquire()->Run("INSERT INTO world_rows (gid, slot, nick, nick_key, city, country, score, r07, r08, r09, r10) "
                            "VALUES (801, 0, '<script>alert(1)</script>', 'x', 'Oslo', '1-003', 100, 'M', '#', '#', '#')",
                            {});
        // The news text holds markup too, which the raw page and the browser DOM must both show
        // escaped.
        AdminCommand news{url_, {}, AdminAction::News, {"Opening night", "Tables <b>open</b> at eight"}, {}};
        ASSERT_EQ(RunAdmin(news), "");
    }
};

// The page as a browser builds it: chromium's serialised DOM after parsing and running the page.
std::optional<std::string> BrowserDom(int port, const std::string& path)
{
    // A profile folder named after the process id keeps concurrent runs from sharing chromium
    // state; it is removed once the output is read.
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("corvane-chromium-" + std::to_string(::getpid()));
    // timeout 90 bounds a browser that hangs, and stderr is discarded so only the dumped DOM is
    // read.
    const std::string command = "timeout 90 chromium --headless --no-sandbox --disable-gpu --no-first-run "
                                "--user-data-dir=" + profile.string() + " --dump-dom http://127.0.0.1:" +
                                std::to_string(port) + path + " 2>/dev/null";
    // With pclose as deleter, the pipe is closed and the browser waited for when it leaves scope.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return std::nullopt;
    std::string dom;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) dom.append(buffer.data(), read);
    std::error_code error;
    std::filesystem::remove_all(profile, error);
    // A browser that failed still yields a string, possibly empty, which the caller's content
    // checks then catch.
    return dom;
}

bool ChromiumInstalled()
{
    // command -v exits 0 only when chromium is found on PATH.
    return std::system("command -v chromium >/dev/null 2>&1") == 0;
}

TEST_P(Pages, ClubPageShowsTheTablesAndStatisticsAsText)
{
    Seed();
    const auto page = service_->Get("/qel/club.php");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The raw HTML must carry the nick escaped and contain no script tag at all.
    EXPECT_NE(page->body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(page->body.find("<script"), std::string::npos);
    const auto news = service_->Get("/qel/news.php");
    ASSERT_TRUE(news);
    EXPECT_NE(news->body.find("Tables &lt;b&gt;open&lt;/b&gt; at eight"), std::string::npos);

    // The checks above need no browser; only the DOM checks are skipped.
    if (!ChromiumInstalled()) GTEST_SKIP() << "chromium is not installed (package chromium)";
    const std::optional<std::string> dom = BrowserDom(service_->Port(), "/qel/club.php");
    ASSERT_TRUE(dom);
    ASSERT_NE(dom->find("Corvane club"), std::string::npos) << *dom;
    // The rows in score order, the Cyrillic city intact, the markup a nick held shown as text.
    const std::string rows[] = {
        R"(<tr><td class="n">1</td><td>Lou</td><td>Moscow</td><td>1-001</td><td class="n">500</td></tr>)",
        R"(<tr><td class="n">2</td><td>Ann</td><td>Тверь</td><td>1-002</td><td class="n">300</td></tr>)",
        R"(<tr><td class="n">3</td><td>&lt;script&gt;alert(1)&lt;/script&gt;</td><td>Oslo</td>)",
        R"(<tr><td class="n">801</td><td class="n">1</td><td class="n">1</td><td class="n">1</td><td>Ann</td>)",
    };
    // Each expected row is searched as a substring of the DOM; the fourth row carries the
    // statistics for gid 801.
    for (const std::string& row : rows) EXPECT_NE(dom->find(row), std::string::npos) << row << "\n" << *dom;
    EXPECT_EQ(dom->find("<script"), std::string::npos);
    EXPECT_NE(dom->find("Members: 1"), std::string::npos);

    const std::optional<std::string> newsDom = BrowserDom(service_->Port(), "/qel/news.php");
    ASSERT_TRUE(newsDom);
    EXPECT_NE(newsDom->find("Tables &lt;b&gt;open&lt;/b&gt; at eight"), std::string::npos) << *newsDom;
    // The escaped news markup must not come back as a bold element after parsing.
    EXPECT_EQ(newsDom->find("<b>open"), std::string::npos);
}

TEST_P(Pages, MusicListNamesTheTracksAndServesOnlyThem)
{
    const std::filesystem::path folder = files_ / "musik";
    // A directory named like a track, plus names with a space, a leading dot, a wrong extension or
    // an encoded slash, and a symlink leading out of the folder: only the two well-formed regular
    // files may be listed.
    std::filesystem::create_directories(folder / "sub.mp3");
    for (const char* name : {"Artist_One~Song_A.mp3", "B~Tune.ogg", "bad name.mp3", ".hidden.mp3", "notes.txt",
                             "a%2fb.mp3"})
        std::ofstream(folder / name) << "track " << name;
    std::ofstream(files_.parent_path() / "corvane-outside.mp3") << "private";
    std::filesystem::create_symlink(files_.parent_path() / "corvane-outside.mp3", folder / "Link~Away.mp3");

    // Both list paths must give the same text, one name per line.
    for (const char* path : {"/qel/music.php", "/musik/_playlist.html"}) {
        const auto list = service_->Get(path);
        ASSERT_TRUE(list) << path;
        EXPECT_EQ(list->body, "Artist_One~Song_A.mp3\nB~Tune.ogg\n") << path;
    }
    const auto track = service_->Get("/musik/Artist_One~Song_A.mp3");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->status, 200);
    EXPECT_EQ(track->body, "track Artist_One~Song_A.mp3");
    EXPECT_EQ(track->get_header_value("Content-Type"), "audio/mpeg");
    // Each refused path must neither answer 200 nor leak the outside file. The paths try a
    // symlink, encoded and plain '..', a double-encoded slash, a subdirectory, the hidden,
    // non-track and missing files, and the name with a space.
    for (const char* path : {"/musik/Link~Away.mp3", "/musik/..%2fcorvane-outside.mp3", "/musik/%2e%2e/QelRadio.rad",
                             "/musik/../QelRadio.rad", "/musik/bad%20name.mp3", "/musik/.hidden.mp3",
                             "/musik/notes.txt", "/musik/sub.mp3", "/musik/missing.mp3", "/musik/a%252fb.mp3"}) {
        const auto refused = service_->Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_NE(refused->status, 200) << path;
        EXPECT_EQ(refused->body.find("private"), std::string::npos) << path;
    }
    // The outside file lies beside the fixture's files folder, so the test removes it itself.
    std::filesystem::remove(files_.parent_path() / "corvane-outside.mp3");
}

// BackendName turns each backend into the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, Pages, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
