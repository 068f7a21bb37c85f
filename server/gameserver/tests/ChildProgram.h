// A program of ours run for a test (the game server, the service): started with its options, its first line
// ("listening on …") read, stopped with SIGTERM and its exit status kept.
#pragma once

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace corvane::gameserver::testing {

// The first of `count` ports in a row that nothing is bound to now. They lie below the kernel's ephemeral
// range, so no outgoing connection of a test running beside this one can take them before the bind.
inline int FreePorts(int count)
{
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> pick(10000, 32000);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int first = pick(random);
        bool free = true;
        for (int p = first; free && p < first + count; ++p) {
            const int s = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a {};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<std::uint16_t>(p));
            free = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            close(s);
        }
        if (free) return first;
    }
    return 0;
}

class ChildProgram {
public:
    ChildProgram(const std::string& program, const std::vector<std::string>& arguments)
    {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<std::string> copies = arguments;
            std::vector<char*> argv {const_cast<char*>(program.c_str())};
            for (std::string& a : copies)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = fdopen(out[0], "r");
        char line[256] = {};
        if (out_ && fgets(line, sizeof line, out_)) firstLine_ = line;
        while (!firstLine_.empty() && firstLine_.back() == '\n')
            firstLine_.pop_back();
    }
    ~ChildProgram() { Stop(); }

    const std::string& firstLine() const { return firstLine_; }

    // SIGTERM, then the exit status (128 + signal when killed).
    int Stop()
    {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (out_) fclose(out_);
        out_ = nullptr;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    std::string firstLine_;
    int status_ = -1;
};

} // namespace corvane::gameserver::testing
