// The records the service's replies fill, each starting out with the placeholders a missing field shows.
#pragma once

#include <array>
#include <string>

namespace corvane::online {

// A public profile.
struct TInfo14 {
    std::string Name1 = "#", Name2 = "#", About = "#", Telephone = "#", EMailO = "#", Skype = "#",
                WebSite = "#", OK = "#", VK = "#", Telegram = "#", FaceBook = "#", Twitter = "#",
                Instagramm = "#", YouTube = "#";
};

// An account; R04 is the balance of Qels.
struct TQelUser {
    std::string Nick = "#", Pw = "#", City = "#", Country1 = "#", Country2 = "#", Sex = "#", EMail = "#",
                DateR = "00.00.0000", R01 = "#", R02 = "#", R03 = "#";
    int R04 = 0, R05 = 0, R06 = 0;
    std::string PwC = "#";
    TInfo14 Info;
};

// The player's record for this game on the service.
struct TQelGame {
    int Kon = 0, Score = 0, Sessions = 0;
    double Rating = 0;
    char PlayNow = 'N';
    int R1 = 0;
    std::string R2 = "#";
    int Best = 0, KonL = 0;
    int Place = 0; // in the rating, as the rating save after a login answers
};

// A rating top-ten row.
struct TQelTop10 {
    std::string Nick = "#", City = "#", Country = "#", Sex = "M";
    double Rating = 0;
};

// A world top-ten row, also a chat line.
struct TQelRecord {
    int RID = 0, GID = 0, Score = 0;
    std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
    int Place = 0;
};

// World statistics.
struct TQelStat {
    int GID = 0, Stat1 = 0, Stat2 = 0, Stat3 = 0;
    std::string Stat4 = "#";
    std::array<int, 12> StatX{};
    int StatY = 0;
    std::string StatZ = "#";
};

} // namespace corvane::online
