// A club member for tests against the real service: Oslo, Norway, a valid password and e-mail.
#pragma once

#include <string>

#include "online/rules/ServiceRecords.h"

namespace corvane::online::testing {

inline TQelUser TestMember(const std::string& nick)
{
    TQelUser user;
    user.Nick = nick;
    user.Pw = "secret1";
    user.City = "Oslo";
    user.Country1 = "Norway";
    user.Country2 = "1-030";
    user.Sex = "F";
    user.EMail = nick + "@mail.no";
    user.DateR = "13.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    return user;
}

} // namespace corvane::online::testing
