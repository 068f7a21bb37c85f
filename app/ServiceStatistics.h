// The menu's statistics panel read through the game's one service client.
#pragma once

#include "online/ServiceClient.h"
#include "presentation/menu/WorldStatisticsSource.h"

namespace corvane {

class ServiceStatistics final : public WorldStatisticsSource {
public:
    explicit ServiceStatistics(online::ServiceClient& client)
        : client_(client)
    {
    }

    std::optional<std::array<std::int64_t, 12>> StatX(int game) override;
    std::optional<std::vector<WorldTopTenRow>> TopTen(int table) override;
    std::optional<std::int64_t> Points(const std::string& nick) override;
    std::optional<std::int64_t> Counter() override;

private:
    online::ServiceClient& client_;
};

} // namespace corvane
