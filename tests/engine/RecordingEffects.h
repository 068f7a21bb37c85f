// Keeps every effect a rules step emits, in order, for the tests to read back.
#pragma once

#include <string>
#include <vector>

#include "engine/Effects.h"

namespace corvane::test {

class RecordingEffects final : public Effects {
public:
    void Emit(const Effect& e) override { all.push_back(e); }

    void Clear() { all.clear(); }

    std::vector<Effect> Of(EffectKind kind) const
    {
        std::vector<Effect> found;
        for (const Effect& e : all)
            if (e.kind == kind) found.push_back(e);
        return found;
    }

    bool Has(EffectKind kind) const { return !Of(kind).empty(); }

    // The last effect of a kind; a default one (kind aside) when there was none.
    Effect Last(EffectKind kind) const
    {
        const auto found = Of(kind);
        if (found.empty()) {
            Effect none;
            none.kind = kind;
            none.caption = Caption::Keep;
            return none;
        }
        return found.back();
    }

    std::vector<Message> Announced() const
    {
        std::vector<Message> messages;
        for (const Effect& e : Of(EffectKind::Announce))
            messages.push_back(e.message);
        return messages;
    }

    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> names;
        for (const Effect& e : Of(EffectKind::Sound))
            names.emplace_back(e.sound ? e.sound : "");
        return names;
    }

    std::vector<int> Pauses() const
    {
        std::vector<int> ms;
        for (const Effect& e : Of(EffectKind::Pause))
            ms.push_back(e.ms);
        return ms;
    }

    std::vector<Effect> all;
};

} // namespace corvane::test
