/*
 * Turns a raw reply into a ServiceAnswer by the operation's reply shape, using the ReplyReading
 * helpers, and formats an answer as one summary line. The outcome starts as Done and only a
 * shape's own test changes it to Taken or Refused, so ReadAnswer never yields Failed. The reply
 * text is kept whole in the answer whatever the shape.
 */
#include "ServiceAnswer.h"

#include "ReplyReading.h"

namespace corvane::online {

ServiceAnswer ReadAnswer(ReplyShape shape, std::string_view reply)
{
    ServiceAnswer answer;
    answer.reply = std::string(reply);
    answer.outcome = Outcome::Done;
    const std::size_t at = reply.find('$');
    switch (shape) {
    case ReplyShape::StatusWords:
        // "ok" is tested first, so a reply holding both words counts as done; a reply with neither
        // is refused.
        if (HasStatusWord(reply, "ok"))
            answer.outcome = Outcome::Done;
        else if (HasStatusWord(reply, "is"))
            answer.outcome = Outcome::Taken;
        else
            answer.outcome = Outcome::Refused;
        break;
    case ReplyShape::LoginRecord:
        // The refusal counts only outside the record: a member's data may hold "no".
        if (at == std::string_view::npos || HasStatusWord(reply.substr(0, at), "no"))
            answer.outcome = Outcome::Refused;
        else
            answer.records.push_back(ReadRecordAt(reply, at, '$'));
        break;
    case ReplyShape::FirstValue:
    case ReplyShape::LastValue:
        answer.value = ReadValue(reply, shape == ReplyShape::FirstValue ? Dollar::First : Dollar::Last);
        // A reply with a "$" but no digit after it is refused as well.
        if (!answer.value) answer.outcome = Outcome::Refused;
        break;
    case ReplyShape::DollarRecord:
    case ReplyShape::StarRecord:
        if (at == std::string_view::npos)
            answer.outcome = Outcome::Refused;
        else
            answer.records.push_back(ReadRecordAt(reply, at, shape == ReplyShape::DollarRecord ? '$' : '*'));
        break;
    case ReplyShape::TildeRecord:
        if (at == std::string_view::npos)
            answer.outcome = Outcome::Refused;
        else
            answer.records.push_back(ReadTildeRecordAt(reply, at));
        break;
    case ReplyShape::StarRecords:
        // The outcome stays Done even when the list holds no records: an empty list is not a
        // refusal.
        answer.records = ReadRecords(reply, '*');
        break;
    case ReplyShape::Ignored:
        // The game does not use the reply, but a refusal ("error: …", no "$") is not a success.
        if (at == std::string_view::npos) answer.outcome = Outcome::Refused;
        break;
    }
    return answer;
}

std::string AnswerLine(const ServiceAnswer& answer)
{
    static constexpr std::string_view kWords[] = {"ok", "taken", "refused", "failed"};
    // Indexes the words by the enum's value, so their order must follow Done, Taken, Refused,
    // Failed.
    std::string line(kWords[static_cast<int>(answer.outcome)]);
    if (answer.value) line += " value=" + std::to_string(*answer.value);
    for (std::size_t r = 0; r < answer.records.size(); ++r) {
        line += r == 0 ? " " : " | ";
        const auto& fields = answer.records[r];
        // Field 0, the empty piece before the first field, is skipped. Example: Done with value 25
        // and one record {"", "ann", "Oslo"} gives "ok value=25 1=ann 2=Oslo".
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (i > 1) line += ' ';
            line += std::to_string(i) + "=" + fields[i];
        }
    }
    return line;
}

} // namespace corvane::online
