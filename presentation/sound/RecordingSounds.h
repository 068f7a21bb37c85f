// The sound output's twin for tests: every sound and spoken card in the order asked, each over at once.
#pragma once

#include <variant>
#include <vector>

#include "presentation/TableSounds.h"

namespace corvane {

class RecordingSounds final : public TableSounds {
public:
    using Heard = std::variant<Sound, Card>;

    void Play(Sound sound, std::function<void()> done) override
    {
        heard_.emplace_back(sound);
        done();
    }
    void SayCard(Card card) override { heard_.emplace_back(card); }

    const std::vector<Heard>& heard() const { return heard_; }
    // Only the built-in sounds, in order.
    std::vector<Sound> sounds() const
    {
        std::vector<Sound> out;
        for (const Heard& h : heard_)
            if (const auto* s = std::get_if<Sound>(&h)) out.push_back(*s);
        return out;
    }
    void Clear() { heard_.clear(); }

private:
    std::vector<Heard> heard_;
};

} // namespace corvane
