// What the account window's actions can come to.
#pragma once

namespace corvane::online {

// Whether a login plays for the global rating (state 3) or keeps its results locally (state 2).
enum class RatingChoice { Local, Global };

enum class CreateOutcome { Created, NickTaken, Failed };

enum class TransferOutcome {
    Done,
    NotEnough, // the balance read just before is below the amount
    Empty, // an amount below 1
    NoMember, // the nick is nobody's, or the player's own
    NoConnect, // the service did not answer or took nothing
};

} // namespace corvane::online
