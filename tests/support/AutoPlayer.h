// A stand-in for the person at the table, for benches and screenshots: it answers every question
// and plays the local hand without any window of its own.
#pragma once

#include "presentation/Prompts.h"
#include "presentation/table/TableScreen.h"

namespace corvane {

class AutoPrompts final : public Prompts {
public:
    explicit AutoPrompts(QString name)
        : name_(std::move(name))
    {
    }

    void Error(const QString&) override { }
    void Information(const QString&) override { }
    bool AskYesNo(const QString&) override { return true; }
    void Attention(const QString&, const QString&, const QString&) override { }
    PlayerEntry Welcome(int slot, const std::optional<storage::Member>& member, const QString& lastName,
        const std::optional<QString>& renameFrom) override;
    Byte Trump(Byte) override { return Suit::None; }
    void GeneralCount(const QString&, const storage::TCount&) override { }
    void NotYet() override { }

private:
    QString name_;
};

// One action of the local player when the table waits for one: a button, or the first card the
// rules accept. False when there was nothing to do.
bool StepLocalPlayer(TableScreen& table);

} // namespace corvane
