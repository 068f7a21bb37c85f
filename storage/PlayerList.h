// A local player list in memory: five member lines, the top ten, the marker line and the sums line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::storage {

inline constexpr int kListLineCount = 17;
inline constexpr int kMemberSlots = 5;
inline constexpr int kTopTenPlaces = 10;

struct TopTenEntry {
    std::string name; // 20 characters, code page 1251
    int score = 0;
};

class PlayerList {
public:
    // Five empty slots, an empty top ten, the marker and a sums line with `label` at positions 7-9.
    static PlayerList Fresh(std::string_view label);

    // The list held by a file's bytes; nullopt when its line count or lengths, its marker, its sums
    // or one of its fields is wrong.
    static std::optional<PlayerList> Read(std::string_view bytes);

    // The file's bytes: 17 lines with CR LF, the sums computed anew.
    std::string Text() const;

    // Deletes the member of slot 1-5, moves the ones below up and empties slot 5; other slots do nothing.
    void RemoveMember(int slot);

    // At a completed cycle enters the record's cycle score into the top ten and resets it to 0; then
    // puts the record above the first empty slot or member with a rating at most its own. Returns the
    // top-ten place 1-10, 0 when none; nullopt (and nothing changes) when the record is malformed.
    std::optional<int> InsertRecord(std::string record, bool cycleCompleted);

    std::string_view MemberLine(int slot) const { return lines_[slot - 1]; }
    TopTenEntry TopTen(int place) const;
    // Positions 7-9 of the sums line.
    std::string DistributionLabel() const;
    // Line 17 begins with "1": the program starts in Russian.
    bool RussianMark() const { return lines_[16][0] == '1'; }

private:
    explicit PlayerList(std::vector<std::string> lines);

    std::vector<std::string> lines_;
};

} // namespace corvane::storage
