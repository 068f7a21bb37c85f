#include "RecordReading.h"

#include "Numbers.h"
#include "ReplyReading.h"

namespace corvane::online {

namespace {

// Sets `field` from fields[index] when the reply supplies it.
void Take(const std::vector<std::string>& fields, std::size_t index, std::string& field)
{
    if (const auto text = FieldAt(fields, index)) field = *text;
}

void Take(const std::vector<std::string>& fields, std::size_t index, int& field)
{
    if (const auto text = FieldAt(fields, index)) field = ReadInt(*text);
}

void Take(const std::vector<std::string>& fields, std::size_t index, double& field)
{
    if (const auto text = FieldAt(fields, index)) field = ReadReal(*text);
}

} // namespace

bool ReadLoginReply(std::string_view reply, TQelUser& user)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    if (HasStatusWord(reply.substr(0, at), "no")) return false;
    const std::vector<std::string> fields = ReadRecordAt(reply, at, '$');
    TQelUser read = user;
    Take(fields, 1, read.City);
    Take(fields, 2, read.Country1);
    Take(fields, 3, read.Country2);
    Take(fields, 4, read.Sex);
    Take(fields, 5, read.EMail);
    Take(fields, 6, read.DateR);
    Take(fields, 7, read.R01);
    Take(fields, 8, read.R02);
    Take(fields, 9, read.R03);
    Take(fields, 10, read.R04);
    Take(fields, 11, read.R05);
    Take(fields, 12, read.R06);
    user = read;
    return true;
}

bool ReadProfileReply(std::string_view reply, TInfo14& info)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    const std::vector<std::string> fields = ReadTildeRecordAt(reply, at);
    std::string* const order[] = {&info.Name1,    &info.Name2,    &info.About,    &info.Telephone, &info.EMailO,
                                  &info.WebSite,  &info.Skype,    &info.OK,       &info.VK,        &info.Telegram,
                                  &info.FaceBook, &info.Twitter,  &info.Instagramm, &info.YouTube};
    for (std::size_t i = 0; i < std::size(order); ++i) Take(fields, i + 1, *order[i]);
    return true;
}

bool ReadGameReply(std::string_view reply, TQelGame& game)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    const std::vector<std::string> fields = ReadRecordAt(reply, at, '$');
    Take(fields, 1, game.Kon);
    Take(fields, 2, game.Best);
    Take(fields, 3, game.Rating);
    Take(fields, 4, game.Sessions);
    Take(fields, 5, game.KonL);
    Take(fields, 6, game.Score);
    Take(fields, 7, game.R1);
    Take(fields, 8, game.R2);
    return true;
}

bool ReadStatReply(std::string_view reply, TQelStat& stat)
{
    const std::size_t at = reply.find('$');
    if (at == std::string_view::npos) return false;
    const std::vector<std::string> fields = ReadRecordAt(reply, at, '*');
    Take(fields, 1, stat.Stat1);
    Take(fields, 2, stat.Stat2);
    Take(fields, 3, stat.Stat3);
    Take(fields, 4, stat.Stat4);
    for (std::size_t i = 0; i < stat.StatX.size(); ++i) Take(fields, 5 + i, stat.StatX[i]);
    Take(fields, 17, stat.StatY);
    Take(fields, 18, stat.StatZ);
    return true;
}

std::vector<TQelRecord> ReadWorldRows(std::string_view reply)
{
    std::vector<TQelRecord> rows;
    for (const auto& fields : ReadRecords(reply, '*')) {
        TQelRecord row;
        Take(fields, 1, row.Place);
        Take(fields, 2, row.GID);
        Take(fields, 3, row.Score);
        std::string* const texts[] = {&row.Nick, &row.Country, &row.City, &row.R07, &row.R08, &row.R09, &row.R10};
        for (std::size_t i = 0; i < std::size(texts); ++i) Take(fields, 4 + i, *texts[i]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TQelTop10> ReadTopTenRows(std::string_view reply)
{
    std::vector<TQelTop10> rows;
    for (const auto& fields : ReadRecords(reply, '*')) {
        TQelTop10 row;
        Take(fields, 2, row.Nick);
        Take(fields, 3, row.City);
        Take(fields, 5, row.Country);
        Take(fields, 6, row.Sex);
        Take(fields, 7, row.Rating);
        rows.push_back(row);
    }
    return rows;
}

} // namespace corvane::online
