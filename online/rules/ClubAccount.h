// The player's account in the club for this run: who is logged in and how results are kept.
#pragma once

#include <cstdint>

#include "ServiceRecords.h"

namespace corvane::online {

enum class AccountState : std::uint8_t {
    SignedOut = 1, // red star
    LocalResults = 2, // logged in, results kept locally: yellow star
    GlobalRating = 3, // logged in, playing for the global rating: green star
};

// One per run; the account file is the only memory of a login between runs.
struct ClubAccount {
    AccountState state = AccountState::SignedOut;
    TQelUser user;
    TQelGame game;
    bool hasPicture = false; // the account picture was downloaded
};

} // namespace corvane::online
