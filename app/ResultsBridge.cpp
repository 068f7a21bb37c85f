/*
 * Links the game's end and the world results windows to the online service. GameStart and
 * GameEnded run the rated-game steps through RatedGames for an account in global rating, count
 * deals, play the result sound, and may open the world write window. The read helpers turn the
 * service's top lists, rating and tournament into WorldRow values and add the player's own row
 * when it lies below the visible rows. These helpers feed the server read, write and statistics
 * windows. The last language seen is kept in language_ for the repeat question that the service
 * calls may ask.
 */
#include "ResultsBridge.h"

#include <cstdio>
#include <memory>

#include <QInputDialog>

#include "app/EventLoopPause.h"
#include "online/ServiceOperations.h"
#include "online/TourOperations.h"
#include "online/rules/GameUploads.h"
#include "online/rules/RatingRules.h"
#include "windows/TFStat.h"
#include "windows/TFormServerInfo.h"
#include "windows/TFormServerRead.h"
#include "windows/TFormServerWrite.h"
#include "windows/WordText.h"

namespace corvane {

using words::W;

namespace {

online::PlayedAs PlayedAsOf(TableMode mode, int seat)
{
    // The LAN modes share one value with or without the computer. Online alone depends on the
    // seat: seat 1 gives OnlineSeat1, and seat 3 gives OnlineOther.
    switch (mode) {
    case TableMode::Offline:
        return online::PlayedAs::Offline;
    case TableMode::LanHost:
    case TableMode::LanHostWithComputer:
        return online::PlayedAs::LanHost;
    case TableMode::LanClient:
    case TableMode::LanClientWithComputer:
        return online::PlayedAs::LanClient;
    case TableMode::Online:
        break;
    }
    return seat == 1 ? online::PlayedAs::OnlineSeat1 : online::PlayedAs::OnlineOther;
}

std::string RatingText(double rating)
{
    char text[32];
    // Two decimals: 1234.567 becomes 1234.57.
    std::snprintf(text, sizeof text, "%.2f", rating);
    return text;
}

windows::WorldRow RowOf(const online::TQelRecord& r)
{
    // The score becomes text, and the place, country, city, nick and R07 go across unchanged.
    return {r.Place, r.Country, r.City, r.Nick, r.R07, std::to_string(r.Score)};
}

// The service's table of a cycle's world top ten; the rating and the tournament are read elsewhere.
int GidOf(windows::WorldTable table)
{
    switch (table) {
    case windows::WorldTable::AccountCycle:
        return online::kAccountTable;
    case windows::WorldTable::AndroidCycle:
        return online::kAndroidTable;
    case windows::WorldTable::WindowsCycle:
    case windows::WorldTable::AccountRating:
    case windows::WorldTable::OnlineTournament:
        break;
    }
    // WindowsCycle and the two tables that are read elsewhere all end here with the Windows table.
    return online::kWindowsTable;
}

} // namespace

ResultsBridge::ResultsBridge(
    online::ServiceClient& client, online::ClubAccount& account, DialogPrompts& prompts, Seams seams)
    : client_(client)
    , account_(account)
    , prompts_(prompts)
    , seams_(std::move(seams))
{
}

void ResultsBridge::Play(Sound sound) const
{
    if (seams_.play) seams_.play(sound);
}

bool ResultsBridge::AskRepeat(int language)
{
    // The cannot-write text and the repeat question are joined on separate lines. The answer is
    // what RatedGames gets from its repeat hook.
    return prompts_.AskYesNo(windows::WordText(W::CantWriteResult, language) + QStringLiteral("\n\r")
        + windows::WordText(W::Repeat, language));
}

bool ResultsBridge::GameStart(storage::Settings& settings)
{
    // Only an account in global rating plays rated; any other state returns false and shows
    // nothing.
    if (account_.state != online::AccountState::GlobalRating) return false;
    if (seams_.showAccount) seams_.showAccount();
    // Stored for AskRepeat, which RatedGames may call during Start.
    language_ = settings.language;
    // The hooks, in order, are a refusal sound, a pause that keeps the windows painting, and the
    // repeat question.
    online::RatedGames games(client_, account_,
        {[this] { Play(Sound::Refusal); },
            [this](std::chrono::milliseconds ms) { PauseWithEvents(seams_.pause, ms); },
            [this] { return AskRepeat(language_); }});
    return games.Start();
}

void ResultsBridge::GameEnded(const FinishedGame& game, storage::Settings& settings)
{
    // An unfinished game is no result; a rated one keeps its charge.
    if (game.end.how != GameEnd::How::Completed) return;
    language_ = settings.language;
    const online::PlayedAs as = PlayedAsOf(game.mode, game.seat);
    const int result = game.end.localResult;
    // A local cycle already counts as completed, and a rated finish may set completed as well.
    bool cycleCompleted = game.localCycle.has_value();
    if (game.rated) {
        // Only the repeat hook is given for the finish; there is no refusal sound and no pause.
        online::RatedGames games(client_, account_, {{}, {}, [this] { return AskRepeat(language_); }});
        const online::RatedFinish finish = games.Finish(result, as == online::PlayedAs::Offline);
        if (finish.cycleCompleted) {
            cycleCompleted = true;
            const CycleEnd end {static_cast<int>(finish.place), finish.cycleScore, CyclePlayer::Account, finish.reward};
            // A true answer from the end window sets the dialog design back to 1 in the settings.
            if (prompts_.EndGame(end)) storage::SetDialogDesign(settings, 1);
        }
    }
    // Deals are counted after any rated finish, using the cycle flag as it stands at that point.
    online::CountDeals(client_, online::kGameIdentity, online::DealCounts(as, result, cycleCompleted));
    // The sound depends on the result and on whether a cycle ended; None plays nothing.
    switch (online::SoundAfter(result, cycleCompleted)) {
    case online::ResultSound::Good:
        Play(Sound::GoodResult);
        break;
    case online::ResultSound::Bad:
        Play(Sound::BadResult);
        break;
    case online::ResultSound::None:
        break;
    }
    // The world write window opens only for a local cycle, and only when OpensWorldWrite allows it
    // for the mode, the rating and the game number.
    if (game.localCycle && online::OpensWorldWrite(as, game.rated, game.end.gameNumber))
        OpenWorldWrite(game.localCycle->score, settings);
}

void ResultsBridge::StartUp(storage::Settings& settings, const std::string& distributionLabel)
{
    // For a distribution label that SendsStartupStatistics refuses, nothing is sent.
    if (!online::SendsStartupStatistics(distributionLabel)) return;
    // The installation flag is set only after a successful count, so a failed send is tried again
    // at the next start.
    if (online::CountStatistics(
            client_, online::kGameIdentity, 1, online::FirstStartCount(settings.installationCounted)))
        settings.installationCounted = true;
}

std::optional<std::vector<windows::WorldRow>> ResultsBridge::ReadTable(windows::WorldTable table)
{
    std::vector<windows::WorldRow> rows;
    switch (table) {
    case windows::WorldTable::AccountRating: {
        std::vector<online::TQelTop10> top;
        // A failed read gives nullopt, which keeps a failure apart from an empty list.
        if (!online::ReadRatingTop(client_, {}, top)) return std::nullopt;
        int place = 0;
        // Rating rows are numbered 1, 2, 3 in the order they were read, and each rating is shown
        // with two decimals.
        for (const online::TQelTop10& r : top) rows.push_back({++place, r.Country, r.City, r.Nick, r.Sex, RatingText(r.Rating)});
        return rows;
    }
    case windows::WorldTable::OnlineTournament: {
        std::vector<online::TourTopRow> top;
        if (!online::ReadTourTop(client_, online::TourOrder::Score, top)) return std::nullopt;
        // Tournament rows keep the place the service sent, and each one shows the player's score.
        for (const online::TourTopRow& r : top)
            rows.push_back({r.place, r.player.Country, r.player.City, r.player.Nick, r.player.Sex,
                std::to_string(r.player.Score)});
        return rows;
    }
    case windows::WorldTable::AccountCycle:
    case windows::WorldTable::WindowsCycle:
    case windows::WorldTable::AndroidCycle:
        break;
    }
    // The three cycle tables read the world top list of the table that GidOf picks.
    std::vector<online::TQelRecord> read;
    if (!online::ReadWorldTop(client_, GidOf(table), read)) return std::nullopt;
    for (const online::TQelRecord& r : read) rows.push_back(RowOf(r));
    return rows;
}

std::optional<windows::WorldRow> ResultsBridge::OwnRow(windows::WorldTable table, const storage::Settings& settings)
{
    std::string nick, city;
    switch (table) {
    case windows::WorldTable::AccountCycle:
        // The account's cycle needs a signed-in account, and the account's nick and city are used.
        if (account_.state == online::AccountState::SignedOut) return std::nullopt;
        nick = account_.user.Nick;
        city = account_.user.City;
        break;
    case windows::WorldTable::WindowsCycle:
    case windows::WorldTable::AndroidCycle: {
        // The Windows and Android cycles look the player up by the personal data in the settings.
        const windows::PersonalData data = windows::PersonalDataOf(settings);
        nick = data.nick;
        city = data.city;
        break;
    }
    case windows::WorldTable::AccountRating:
    case windows::WorldTable::OnlineTournament:
        return std::nullopt;
    }
    std::vector<online::TQelRecord> mine;
    // No match, or a failed check, gives no own row; otherwise the first match is used.
    if (!online::CheckWorldTop(client_, GidOf(table), nick, city, mine) || mine.empty()) return std::nullopt;
    return RowOf(mine.front());
}

std::optional<std::vector<windows::WorldRow>> ResultsBridge::ReadWithOwn(
    windows::WorldTable table, const storage::Settings& settings, int& ownPlace)
{
    // Reset first, so a failed read or a missing own row leaves 0.
    ownPlace = 0;
    auto rows = ReadTable(table);
    if (!rows) return rows;
    if (const auto own = OwnRow(table, settings)) {
        ownPlace = own->place;
        // The own row is added only below the visible rows. If kWorldTopTenRows is 10, place 14
        // becomes an extra row after the ten, while place 3 is already in the list and only sets
        // ownPlace.
        if (own->place > static_cast<int>(windows::kWorldTopTenRows)) rows->push_back(*own);
    }
    return rows;
}

std::optional<int> ResultsBridge::WriteWindowsTable(int score, const windows::PersonalData& data)
{
    const online::TQelRecord row =
        online::WorldTopRow(data.nick, data.city, data.country, score, windows::ServiceSex(data.sex));
    const long long place = online::WriteWorldTop(client_, online::kWindowsTable, "", row);
    // kNoValue from the write means failure; any other place is narrowed to int.
    if (place == online::kNoValue) return std::nullopt;
    return static_cast<int>(place);
}

std::optional<windows::WorldStatistics> ResultsBridge::ReadStatistics()
{
    online::TQelStat stat;
    if (!online::ReadStatistics(client_, online::kGameIdentity, stat)) return std::nullopt;
    windows::WorldStatistics read;
    read.starts = stat.Stat1;
    read.uniqueStarts = stat.Stat2;
    read.likes = stat.Stat3;
    read.lastLike = stat.Stat4;
    // As many counts are copied as the window's array holds.
    for (std::size_t i = 0; i < read.counts.size(); ++i) read.counts[i] = stat.StatX[i];
    return read;
}

bool ResultsBridge::SendLike(const std::string& nick)
{
    // The like is sent as a count of one under the game's identity, with the nick given.
    return online::CountWords(client_, online::kGameIdentity, 1, nick);
}

void ResultsBridge::OpenWorldWrite(int score, storage::Settings& settings)
{
    const windows::DialogLook look = prompts_.Look();
    windows::ServerWriteActions actions;
    // Writes always go through WriteWindowsTable to the Windows table, whatever table the window
    // is showing.
    actions.write = [this](int s, const windows::PersonalData& data) { return WriteWindowsTable(s, data); };
    // settings is captured by reference, so each read uses the caller's current personal data.
    actions.read = [this, &settings](windows::WorldTable table) {
        int own = 0;
        return ReadWithOwn(table, settings, own);
    };
    // A cancelled edit leaves the settings alone and returns the data as it was; an accepted edit
    // is stored first and then returned.
    actions.editPersonal = [&settings, look, this] {
        const windows::PersonalData now = windows::PersonalDataOf(settings);
        const auto edited = windows::TFormServerInfo::Edit(seams_.parent ? seams_.parent() : nullptr, now, look);
        if (edited) windows::StorePersonalData(settings, *edited);
        return edited.value_or(now);
    };
    // The bool returned by Show is the design-fallback flag, and it goes to DesignKept.
    prompts_.DesignKept(windows::TFormServerWrite::Show(
        seams_.parent ? seams_.parent() : nullptr, score, windows::PersonalDataOf(settings), look, std::move(actions)));
}

void ResultsBridge::OpenWorldTopTen(storage::Settings& settings)
{
    language_ = settings.language;
    // Both callbacks share this value: each read stores the own place, and the second callback
    // returns the place from the last read, whatever table it is asked about.
    auto own = std::make_shared<int>(0);
    prompts_.DesignKept(windows::TFormServerRead::Show(
        seams_.parent ? seams_.parent() : nullptr, prompts_.Look(),
        [this, &settings, own](windows::WorldTable table) { return ReadWithOwn(table, settings, *own); },
        [own](windows::WorldTable) { return *own; }));
}

std::optional<std::string> ResultsBridge::AccountNick() const
{
    // There is no nick while the account is signed out.
    if (account_.state == online::AccountState::SignedOut) return std::nullopt;
    return account_.user.Nick;
}

void ResultsBridge::OpenWorldStatistics(storage::Settings& settings)
{
    QWidget* parent = seams_.parent ? seams_.parent() : nullptr;
    const windows::DialogLook look = prompts_.Look();
    windows::StatActions actions;
    actions.read = [this] { return ReadStatistics(); };
    // The field starts with the nick passed in. Cancel gives nullopt, and an accepted nick is
    // trimmed.
    actions.askNick = [parent, look](const std::string& nick) -> std::optional<std::string> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, windows::WordText(W::ILikeThisGame, look.language),
            windows::WordText(W::NickPassport, look.language), QLineEdit::Normal, QString::fromStdString(nick), &ok);
        if (!ok) return std::nullopt;
        return text.trimmed().toStdString();
    };
    actions.like = [this, &settings](const std::string& nick) {
        // A failed send changes no settings and returns false.
        if (!SendLike(nick)) return false;
        // The nick given stays the personal nick, and the like is not offered again.
        if (windows::ValidPersonalNick(nick)) settings.nick = nick;
        settings.likeSent = true;
        return true;
    };
    // The window gets the personal nick and whether a like has already been sent.
    prompts_.DesignKept(windows::TFStat::Show(parent, look, std::move(actions), windows::PersonalDataOf(settings).nick,
        settings.likeSent));
}

} // namespace corvane
