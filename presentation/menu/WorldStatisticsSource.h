// The service reads the menu's statistics panel needs. Each answers nothing when the read failed (no
// connection, time-out, a reply it could not understand); the panel shows that as "NO CONNECT".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// One row of a world top-ten table; an empty table answers one row with the nick "#".
struct WorldTopTenRow {
    std::string nick; // UTF-8
    std::string country;
    std::int64_t score = 0;
};

class WorldStatisticsSource {
public:
    virtual ~WorldStatisticsSource() = default;

    // The twelve `StatX` values of the statistics read for a game identity.
    virtual std::optional<std::array<std::int64_t, 12>> StatX(int game) = 0;
    // The world top ten read of a table, best first.
    virtual std::optional<std::vector<WorldTopTenRow>> TopTen(int table) = 0;
    // The points read (Qels) of an account nick.
    virtual std::optional<std::int64_t> Points(const std::string& nick) = 0;
    // The club-members counter read.
    virtual std::optional<std::int64_t> Counter() = 0;
};

// No service at all: every read fails.
class NoService final : public WorldStatisticsSource {
public:
    std::optional<std::array<std::int64_t, 12>> StatX(int) override { return std::nullopt; }
    std::optional<std::vector<WorldTopTenRow>> TopTen(int) override { return std::nullopt; }
    std::optional<std::int64_t> Points(const std::string&) override { return std::nullopt; }
    std::optional<std::int64_t> Counter() override { return std::nullopt; }
};

} // namespace corvane
