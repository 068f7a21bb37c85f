/*
 * Parses service replies into records. Each reader finds the first '$' and splits the record from
 * there, then assigns fields by fixed position through TakeField. TakeField leaves a field
 * untouched when the reply does not supply it, so the caller's values act as defaults. A reader
 * returns false only when there is no '$' at all; ReadLoginReply also returns false on a "no"
 * status word.
 */
#include "RecordReading.h"

#include "FieldTake.h"

namespace corvane::online {

bool ReadLoginReply(std::string_view reply, TQelUser& user)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    // A "no" status word before the '$' is a refused login. The function returns false and leaves
    // user exactly as it was.
    if (HasStatusWord(reply.substr(0, at), "no")) return false;
    const std::vector<std::string> fields = ReadRecordAt(reply, at, '$');
    // The fields are written into a copy, which is assigned back only once all twelve are taken.
    // Position 0 of the split record is never read.
    TQelUser read = user;
    TakeField(fields, 1, read.City);
    TakeField(fields, 2, read.Country1);
    TakeField(fields, 3, read.Country2);
    TakeField(fields, 4, read.Sex);
    TakeField(fields, 5, read.EMail);
    TakeField(fields, 6, read.DateR);
    TakeField(fields, 7, read.R01);
    TakeField(fields, 8, read.R02);
    TakeField(fields, 9, read.R03);
    TakeField(fields, 10, read.R04);
    TakeField(fields, 11, read.R05);
    TakeField(fields, 12, read.R06);
    user = read;
    return true;
}

bool ReadProfileReply(std::string_view reply, TInfo14& info)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    const std::vector<std::string> fields = ReadTildeRecordAt(reply, at);
    // The fourteen profile texts take positions 1 to 14, in this order. Any position the reply
    // lacks keeps the value info already held.
    std::string* const order[] = {&info.Name1,    &info.Name2,    &info.About,    &info.Telephone, &info.EMailO,
                                  &info.WebSite,  &info.Skype,    &info.OK,       &info.VK,        &info.Telegram,
                                  &info.FaceBook, &info.Twitter,  &info.Instagramm, &info.YouTube};
    for (std::size_t i = 0; i < std::size(order); ++i) TakeField(fields, i + 1, *order[i]);
    return true;
}

bool ReadGameReply(std::string_view reply, TQelGame& game)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    // The eight game fields take positions 1 to 8. Fields the reply does not supply keep the
    // values the caller put in game.
    const std::vector<std::string> fields = ReadRecordAt(reply, at, '$');
    TakeField(fields, 1, game.Kon);
    TakeField(fields, 2, game.Best);
    TakeField(fields, 3, game.Rating);
    TakeField(fields, 4, game.Sessions);
    TakeField(fields, 5, game.KonL);
    TakeField(fields, 6, game.Score);
    TakeField(fields, 7, game.R1);
    TakeField(fields, 8, game.R2);
    return true;
}

bool ReadStatReply(std::string_view reply, TQelStat& stat)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    // Although the stat record is located by its '$', its fields are split at '*'.
    const std::vector<std::string> fields = ReadRecordAt(reply, at, '*');
    TakeField(fields, 1, stat.Stat1);
    TakeField(fields, 2, stat.Stat2);
    TakeField(fields, 3, stat.Stat3);
    TakeField(fields, 4, stat.Stat4);
    // The StatX entries take consecutive positions starting at 5, one for each element of the
    // array. StatY and StatZ are read from the fixed positions 17 and 18.
    for (std::size_t i = 0; i < stat.StatX.size(); ++i) TakeField(fields, 5 + i, stat.StatX[i]);
    TakeField(fields, 17, stat.StatY);
    TakeField(fields, 18, stat.StatZ);
    return true;
}

std::vector<TQelRecord> ReadWorldRows(std::string_view reply)
{
    std::vector<TQelRecord> rows;
    // Each '*'-closed record becomes one row, starting from default values. Positions 1 to 3 are
    // numbers, and positions 4 to 10 fill the seven texts in the order listed.
    for (const auto& fields : ReadRecords(reply, '*')) {
        TQelRecord row;
        TakeField(fields, 1, row.Place);
        TakeField(fields, 2, row.GID);
        TakeField(fields, 3, row.Score);
        std::string* const texts[] = {&row.Nick, &row.Country, &row.City, &row.R07, &row.R08, &row.R09, &row.R10};
        for (std::size_t i = 0; i < std::size(texts); ++i) TakeField(fields, 4 + i, *texts[i]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TQelTop10> ReadTopTenRows(std::string_view reply)
{
    std::vector<TQelTop10> rows;
    // Top-ten rows read only positions 2, 3, 5, 6 and 7. Positions 1 and 4 are skipped, and the
    // other TQelTop10 fields keep their defaults.
    for (const auto& fields : ReadRecords(reply, '*')) {
        TQelTop10 row;
        TakeField(fields, 2, row.Nick);
        TakeField(fields, 3, row.City);
        TakeField(fields, 5, row.Country);
        TakeField(fields, 6, row.Sex);
        TakeField(fields, 7, row.Rating);
        rows.push_back(row);
    }
    return rows;
}

} // namespace corvane::online
