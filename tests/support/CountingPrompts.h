// Answers the main window's questions for a window test: yes to every question, the auto player's
// welcome, and the errors it was shown kept for the test to read.
#pragma once

#include <functional>

#include <QStringList>

#include "tests/support/AutoPlayer.h"

namespace corvane {

class CountingPrompts final : public Prompts {
public:
    explicit CountingPrompts(QString name = QStringLiteral("Tester"))
        : player(std::move(name))
    {
    }

    void Error(const QString& text) override { errors << text; }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString& line1, const QString&, const QString&) override { attentions << line1; }
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override
    {
        return player.Welcome(slot, member, lastName, renameFrom);
    }
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void NotYet() override { }
    // The radio window is not opened; the test may act on the request as the window would.
    void Radio(const RadioWindowRequest& request) override
    {
        ++radioWindows;
        if (onRadio) onRadio(request);
    }

    AutoPrompts player;
    QStringList errors;
    QStringList attentions;
    int radioWindows = 0;
    std::function<void(const RadioWindowRequest&)> onRadio;
};

} // namespace corvane
