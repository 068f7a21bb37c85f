/*
 * Takes one posted body through each step before any database work. It is split into fields, the
 * operation is identified from the endpoint and those fields, the values are decoded in that
 * operation's encoding, and the per-address write limit is applied. Only then is the operation's
 * handler run on a pooled connection, with Run mapping each Operation value to its one handler. A
 * failure at any step ends in a refusal, and a DbError thrown while leasing or running becomes
 * Busy instead of escaping.
 */
#include "Dispatch.h"

#include "AccountOps.h"
#include "GameRecordOps.h"
#include "StatOps.h"
#include "TourRecordOps.h"
#include "TourTableOps.h"
#include "WorldTopOps.h"

namespace corvane::server {

namespace {

ServiceReply Run(Operation operation, OpContext& context)
{
    switch (operation) {
    case Operation::Register: return RegisterAccount(context);
    case Operation::Login: return Login(context);
    case Operation::PointsRead: return ReadPoints(context);
    case Operation::PointsSave: return SavePoints(context);
    case Operation::PointsTransfer: return TransferPoints(context);
    case Operation::ProfileRead: return ReadProfile(context);
    case Operation::ProfileSave: return SaveProfile(context);
    case Operation::CounterRead: return ReadCounter(context);
    case Operation::GameRecordRead: return ReadGameRecord(context);
    case Operation::GameResultSave: return SaveGameResult(context);
    case Operation::RatingSave: return SaveRating(context);
    case Operation::RatingTopTen: return RatingTopTen(context);
    case Operation::WorldRead: return ReadWorldTop(context);
    case Operation::WorldPlace: return WorldPlace(context);
    case Operation::WorldCheck: return CheckWorldTop(context);
    case Operation::WorldWrite: return WriteWorldTop(context);
    case Operation::StatRead: return ReadStats(context);
    case Operation::StatCounts: return CountStarts(context);
    case Operation::StatWords: return CountLike(context);
    case Operation::StatDeals: return CountDeals(context);
    case Operation::TourTables: return ReadTourTables(context);
    case Operation::TourServer: return ReadTourServer(context);
    case Operation::TourPlace: return TakeOrFreePlace(context);
    case Operation::TourClient: return ReadTourClient(context);
    case Operation::TourRating: return ReadTourRating(context);
    case Operation::TourTopTen: return TourTopTen(context);
    case Operation::TourScore: return SaveTourScore(context);
    case Operation::TourServerState: return SetTourServerState(context);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return Refused(Refusal::UnknownOperation);
}

} // namespace

ServiceReply Dispatch(Endpoint endpoint, std::string_view body, const Caller& caller, DispatchParts& parts)
{
    const FormLimits& limits = parts.limits;
    FormBody form = FormBody::Split(body, limits);
    // Values stay undecoded here because the encoding is known only once the operation is
    // identified from the split names.
    if (form.Error() != FormError::None) return Refused(Refusal::BadBody);
    const std::optional<Operation> operation = IdentifyOperation(endpoint, form);
    if (!operation) return Refused(Refusal::UnknownOperation);
    if (form.Decode(EncodingOf(*operation), limits) != FormError::None) return Refused(Refusal::BadBody);
    // The limiter is asked only for rate-limited operations and only after the body split and
    // decoded, so a bad body never reaches it; a limited Login or TourPlace gets NoWordReply
    // instead of the TooMany refusal.
    if (RateLimited(*operation) && !parts.limiter.Allow(caller.address, WriteLimiter::Clock::now()))
        return *operation == Operation::Login || *operation == Operation::TourPlace ? ServiceReply{NoWordReply(), {}}
                                                                                   : Refused(Refusal::TooMany);

    // The form is moved into the request and is not touched again here.
    const ServiceRequest request{std::move(form), caller.session, caller.address, caller.now};
    try {
        // Acquire is inside the try, so a DbError from leasing is refused as Busy just like one
        // from the handler.
        ConnectionPool::Lease lease = parts.pool.Acquire();
        OpContext context{request, *lease, parts.auth};
        return Run(*operation, context);
    } catch (const DbError&) {
        return Refused(Refusal::Busy);
    }
}

} // namespace corvane::server
