// The headless online seat's place at the tournament service: taken before the seat connects (so the
// game server finds the nick at its table) and read back for the names of the table.
#pragma once

#include <optional>
#include <string>

#include "SeatOptions.h"
#include "lan/LanSide.h"
#include "online/ServiceClient.h"

namespace corvane::seat {

class TourPlace {
public:
    explicit TourPlace(const SeatOptions& options);

    // Takes the place at the table of the seat's port; what went wrong, or empty.
    std::string Take();
    // The nicks at the table by seat; nullopt when the service does not answer.
    std::optional<lan::SeatNames> Names();

private:
    const SeatOptions& options_;
    online::ServiceClient client_;
    int table_ = 0;
};

} // namespace corvane::seat
