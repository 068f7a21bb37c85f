// A member the tests register: every field the service checks filled in.
#pragma once

#include <string>

#include "online/rules/ServiceRecords.h"

namespace corvane::online::testing {

inline TQelUser SampleMember(const std::string& nick, const std::string& city, const std::string& email,
                             const std::string& password = "secret1")
{
    TQelUser user;
    user.Nick = nick;
    user.Pw = password;
    user.City = city;
    user.Country1 = "Russia";
    user.Country2 = "1-001";
    user.Sex = "F";
    user.EMail = email;
    user.DateR = "13.12.2026";
    user.R01 = user.R02 = user.R03 = "xxx";
    return user;
}

} // namespace corvane::online::testing
