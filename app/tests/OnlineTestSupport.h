// What the online window tests share: ten free loopback ports in a row for a game server, a program started
// until its "listening on" line, and prompts that record what the window told the player.
#pragma once

#include <random>

#include <QProcess>
#include <QStringList>
#include <QTcpServer>

#include "presentation/Prompts.h"

namespace corvane::testing {

inline std::uint16_t FreeTenPorts()
{
    // Below the kernel's ephemeral range: no outgoing connection of a test running beside this one can take
    // one of these ports between this check and the game server's bind.
    std::mt19937 random(std::random_device {}());
    std::uniform_int_distribution<int> pick(10000, 32000);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto base = static_cast<std::uint16_t>(pick(random));
        bool free = true;
        for (std::uint16_t p = base; p < base + 10 && free; ++p) {
            QTcpServer probe;
            free = probe.listen(QHostAddress::LocalHost, p);
        }
        if (free) return base;
    }
    return 0;
}

// Starts the process and waits for its "listening on" line; the rest of that line, empty when none came.
inline QString StartListening(QProcess& process)
{
    process.start();
    if (!process.waitForStarted(10000)) return {};
    while (process.waitForReadyRead(10000) || process.canReadLine()) {
        if (!process.canReadLine()) continue;
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("listening on "))) return line.mid(13);
    }
    return {};
}

inline void StopProcess(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished(5000);
}

class RecordingPrompts final : public Prompts {
public:
    void Error(const QString& text) override { attention << text; }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString& line1, const QString& line2, const QString&) override { attention << line1 + "|" + line2; }
    PlayerEntry Welcome(int, const std::optional<storage::Member>&, const QString&, const std::optional<QString>&) override
    {
        return {};
    }
    PlayerEntry WelcomeLan(int, const std::optional<storage::Member>&, const QString&, storage::Settings&,
        const LanStarter&) override
    {
        return {};
    }
    WaitAnswer Wait(LanJoin, const std::function<void(WaitWindow*)>&) override { return WaitAnswer::Cancel; }
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void NotYet() override { }

    QStringList attention;
};

} // namespace corvane::testing
