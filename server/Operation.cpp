/*
 * Maps a posted form to an operation by the marker fields it carries. Each endpoint checks its
 * markers in a fixed order, so a form with several markers lands on the first match.
 * IdentifyOperation picks the endpoint's function, and the results endpoint hands forms with
 * statistics markers to StatOperation and every other form to WorldOperation. EncodingOf and
 * RateLimited then classify the identified operation: which form encoding its body is read in, and
 * whether it counts against the caller's write rate.
 */
#include "Operation.h"

namespace corvane::server {

namespace {

// Order decides: a form with a label marker is taken as that label's operation even if it also
// carries nick, pw and email, and registration needs all three of those fields.
std::optional<Operation> AccountOperation(const FormBody& form)
{
    if (form.Has("label0")) return Operation::Login;
    if (form.Has("labelqelread")) return Operation::PointsRead;
    if (form.Has("labelqelsave")) return Operation::PointsSave;
    if (form.Has("labelqeltransfer")) return Operation::PointsTransfer;
    if (form.Has("labelinforead")) return Operation::ProfileRead;
    if (form.Has("labelinfosave")) return Operation::ProfileSave;
    if (form.Has("label1")) return Operation::CounterRead;
    if (form.Has("nick") && form.Has("pw") && form.Has("email")) return Operation::Register;
    return std::nullopt;
}

// "rgid" wins over "gid". With "gid", "score" means a write, "nick" a check, and neither a plain
// read; a form with gid, score and nick is a WorldWrite.
std::optional<Operation> WorldOperation(const FormBody& form)
{
    if (form.Has("rgid")) return Operation::WorldPlace;
    if (!form.Has("gid")) return std::nullopt;
    if (form.Has("score")) return Operation::WorldWrite;
    if (form.Has("nick")) return Operation::WorldCheck;
    return Operation::WorldRead;
}

// Without "gid" nothing matches. With it the markers are tried as stat1, stat3, then R1, and a
// bare gid is the plain read.
std::optional<Operation> StatOperation(const FormBody& form)
{
    if (!form.Has("gid")) return std::nullopt;
    if (form.Has("stat1")) return Operation::StatCounts;
    if (form.Has("stat3")) return Operation::StatWords;
    if (form.Has("R1")) return Operation::StatDeals;
    return Operation::StatRead;
}

std::optional<Operation> ResultsOperation(const FormBody& form)
{
    // The result save also sends "best" (a value) and "kon", so it is told apart first by "ses".
    if (form.Has("ses")) return Operation::GameResultSave;
    if (form.Has("best")) return Operation::GameRecordRead;
    if (form.Has("kon")) return Operation::RatingTopTen;
    if (form.Has("rating")) return Operation::RatingSave;
    // Only forms with gid and one of the three markers reach StatOperation, so from here it never
    // yields StatRead; a bare gid goes on to WorldOperation and becomes WorldRead.
    if (form.Has("gid") && (form.Has("stat1") || form.Has("stat3") || form.Has("R1"))) return StatOperation(form);
    return WorldOperation(form);
}

// The tournament's markers carry their place or kind after a fixed beginning.
std::optional<Operation> TourOperation(const FormBody& form)
{
    if (form.Has("readtable310")) return Operation::TourTables;
    if (form.Has("serverinforead")) return Operation::TourServer;
    if (form.Has("serverstate")) return Operation::TourServerState;
    // The beginning markers are tried in this order after the exact names, and the first one found
    // decides.
    if (form.SuffixAfter("client3on")) return Operation::TourPlace;
    if (form.SuffixAfter("readclient")) return Operation::TourClient;
    if (form.SuffixAfter("readrating")) return Operation::TourRating;
    if (form.SuffixAfter("top10")) return Operation::TourTopTen;
    if (form.SuffixAfter("place")) return Operation::TourScore;
    return std::nullopt;
}

} // namespace

std::optional<Operation> IdentifyOperation(Endpoint endpoint, const FormBody& form)
{
    switch (endpoint) {
    case Endpoint::Account: return AccountOperation(form);
    case Endpoint::Results: return ResultsOperation(form);
    case Endpoint::Chat: return WorldOperation(form);
    case Endpoint::Stat: return StatOperation(form);
    case Endpoint::Tour: return TourOperation(form);
    }
    // Reached only for an Endpoint value outside the named ones, since every case returns.
    return std::nullopt;
}

// The listed operations read their body URL-encoded. Every other operation, including Register,
// CounterRead, WorldCheck and every save, reads it raw.
FormEncoding EncodingOf(Operation operation)
{
    switch (operation) {
    case Operation::Login:
    case Operation::PointsRead:
    case Operation::ProfileRead:
    case Operation::GameRecordRead:
    case Operation::RatingTopTen:
    case Operation::WorldRead:
    case Operation::WorldPlace:
    case Operation::StatRead:
    case Operation::TourTables:
    case Operation::TourServer:
    case Operation::TourClient:
    case Operation::TourTopTen:
        return FormEncoding::UrlEncoded;
    default:
        return FormEncoding::Raw;
    }
}

// The listed reads and TourScore are never throttled. Every other operation counts, including
// Register, Login, TourPlace, TourServerState and all saves and transfers.
bool RateLimited(Operation operation)
{
    switch (operation) {
    case Operation::PointsRead:
    case Operation::ProfileRead:
    case Operation::CounterRead:
    case Operation::GameRecordRead:
    case Operation::RatingTopTen:
    case Operation::WorldRead:
    case Operation::WorldPlace:
    case Operation::WorldCheck:
    case Operation::StatRead:
    case Operation::TourTables:
    case Operation::TourServer:
    case Operation::TourClient:
    case Operation::TourRating:
    case Operation::TourTopTen:
    // The game server saves scores for every table at once; its key, not its address, bounds it.
    case Operation::TourScore:
        return false;
    default:
        return true;
    }
}

} // namespace corvane::server
