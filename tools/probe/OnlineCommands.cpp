/*
 * Runs the probe's reply-reading commands: it feeds typed text to the online rules' readers and
 * formats their results as one line. Every text argument passes through SpacedText first, because
 * a probe line is split on blanks and cannot otherwise carry spaces. RunOnlineCommand dispatches
 * on the first word and returns nullopt for names it does not own, so callers can try other
 * command sets.
 */
#include "OnlineCommands.h"

#include "ProbeArgs.h"
#include "online/rules/Numbers.h"
#include "online/rules/RecordReading.h"
#include "online/rules/ReplyReading.h"

#include <charconv>

namespace corvane::probe {

namespace {

std::string ValueAnswer(Words words)
{
    NeedArgs(words, 2);
    online::Dollar dollar = online::Dollar::First;
    // Only "first" and "last" are accepted; anything else throws before the reply is read.
    if (words[1] == "last")
        dollar = online::Dollar::Last;
    else if (words[1] != "first")
        Fail("expected first or last, got " + Quoted(words[1]));
    const auto value = online::ReadValue(SpacedText(words[2]), dollar);
    // A reply that yields no value is answered "failed" rather than thrown, since that is a result
    // and not a malformed command.
    return value ? std::to_string(*value) : "failed";
}

std::string RecordAnswer(Words words)
{
    NeedArgs(words, 1);
    const std::string reply = SpacedText(words[1]);
    const std::size_t at = reply.find('$');
    if (at == std::string::npos) return "failed";
    // The record closes at whichever closing mark comes first.
    const std::size_t close = reply.find_first_of("$*", at + 1);
    const char closing = close == std::string::npos ? '$' : reply[close];
    const auto fields = online::ReadRecordAt(reply, at, closing);
    std::string answer;
    // Field 0 is left out and the rest are numbered from 1, e.g. "1=a 2=b".
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (i > 1) answer += ' ';
        answer += std::to_string(i) + "=" + fields[i];
    }
    return answer;
}

std::string LoginAnswer(Words words)
{
    NeedArgs(words, 1);
    online::TQelUser user;
    // A login reply the reader rejects is answered "failed".
    if (!online::ReadLoginReply(SpacedText(words[1]), user)) return "failed";
    return "ok City=" + user.City + " Country1=" + user.Country1 + " Country2=" + user.Country2 +
           " Sex=" + user.Sex + " EMail=" + user.EMail + " DateR=" + user.DateR + " R01=" + user.R01 +
           " R02=" + user.R02 + " R03=" + user.R03 + " R04=" + std::to_string(user.R04) +
           " R05=" + std::to_string(user.R05) + " R06=" + std::to_string(user.R06);
}

std::string RealAnswer(Words words)
{
    NeedArgs(words, 1);
    double value = 0;
    const std::string_view word = words[1];
    const auto [ptr, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars must consume the whole word, so "1.5x" and an empty word both fail.
    if (error != std::errc() || ptr != word.data() + word.size()) Fail("expected a number, got " + Quoted(word));
    return online::RealText(value);
}

} // namespace

std::string SpacedText(std::string_view word)
{
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Only backslash followed by 's' becomes a space, so "a\sb" gives "a b"; a trailing lone
        // backslash or "\t" is copied unchanged.
        if (word[i] == '\\' && i + 1 < word.size() && word[i + 1] == 's') {
            text += ' ';
            ++i;
        } else {
            text += word[i];
        }
    }
    return text;
}

std::optional<std::string> RunOnlineCommand(const std::vector<std::string_view>& words)
{
    if (words.empty()) return std::nullopt;
    if (words[0] == "reply-value") return ValueAnswer(words);
    if (words[0] == "reply-record") return RecordAnswer(words);
    if (words[0] == "login-reply") return LoginAnswer(words);
    if (words[0] == "real-text") return RealAnswer(words);
    return std::nullopt;
}

} // namespace corvane::probe
