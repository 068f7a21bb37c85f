// A club member for tests against the real service: Oslo, Norway, a valid password and e-mail.
#pragma once

#include <string>

#include "SampleMember.h"

namespace corvane::online::testing {

inline TQelUser TestMember(const std::string& nick)
{
    TQelUser user = SampleMember(nick, "Oslo", nick + "@mail.no");
    user.Country1 = "Norway";
    user.Country2 = "1-030";
    return user;
}

} // namespace corvane::online::testing
