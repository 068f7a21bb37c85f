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

    template <class Kind>
    std::vector<Kind> Of() const
    {
        std::vector<Kind> found;
        for (const Effect& e : all)
            if (const auto* k = std::get_if<Kind>(&e)) found.push_back(*k);
        return found;
    }

    template <class Kind>
    bool Has() const
    {
        return !Of<Kind>().empty();
    }

    // The last effect of a kind; a default one when there was none.
    template <class Kind>
    Kind Last() const
    {
        const auto found = Of<Kind>();
        return found.empty() ? Kind {} : found.back();
    }

    std::vector<Message> Announced() const
    {
        std::vector<Message> messages;
        for (const effect::Announce& a : Of<effect::Announce>())
            messages.push_back(a.message);
        return messages;
    }

    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> names;
        for (const effect::PlaySound& s : Of<effect::PlaySound>())
            names.emplace_back(SoundResource(s.sound));
        return names;
    }

    std::vector<int> Pauses() const
    {
        std::vector<int> ms;
        for (const effect::Pause& p : Of<effect::Pause>())
            ms.push_back(p.ms);
        return ms;
    }

    std::vector<Effect> all;
};

} // namespace corvane::test
