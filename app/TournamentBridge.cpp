/*
 * Serves the tournament window and the main window's tournament desk from the service client. Desk
 * builds the window's callbacks, each one service read or change, and turns a failed read into no
 * value. Open runs the window modally and keeps window_ set so that seat events can close it or
 * report a failed connection. Taking a place records the player's standing in before_ and opens a
 * seat; once it connects, the seat goes to the main window through seams_.sitDown, and GameResult
 * reads the standing again to compare. Seat events and the reopening after a game are posted
 * through QTimer::singleShot on alive_, so they run from the event loop and are dropped with the
 * bridge.
 */
#include "TournamentBridge.h"

#include <QBuffer>
#include <QImage>
#include <QTimer>

#include "app/EventLoopPause.h"
#include "app/LanAddresses.h"
#include "online/ServiceOperations.h"
#include "online/TourOperations.h"
#include "storage/Cp1251.h"
#include "storage/FileBytes.h"
#include "storage/ProgramFiles.h"
#include "windows/TFTour3.h"

namespace corvane {

namespace {

constexpr auto kAddressTimeout = std::chrono::milliseconds(3000);
// The game server saves a game's results on a thread of its own, just after the end: a record read at
// once may not show it yet.
constexpr int kResultReads = 8;
constexpr auto kResultReadGap = std::chrono::milliseconds(400);

// Done and Taken map one to one, and every other outcome reaches the window as Failed.
windows::PlaceAnswer AnswerOf(online::Outcome outcome)
{
    switch (outcome) {
    case online::Outcome::Done:
        return windows::PlaceAnswer::Done;
    case online::Outcome::Taken:
        return windows::PlaceAnswer::Taken;
    default:
        return windows::PlaceAnswer::Failed;
    }
}

// Score falls out of the switch to the shared return, and so does any value the switch does not
// list.
online::TourOrder OrderOf(windows::TopOrder order)
{
    switch (order) {
    case windows::TopOrder::Rating:
        return online::TourOrder::Rating;
    case windows::TopOrder::Games:
        return online::TourOrder::Games;
    case windows::TopOrder::Score:
        break;
    }
    return online::TourOrder::Score;
}

// The service's base: the tournament address without its path.
std::string SiteOf(const online::ServiceAddresses& addresses)
{
    const std::string& tour = addresses.For(online::Endpoint::Tour);
    // An address of the form base/qel/... gives base; an address without "/qel/" is used whole.
    const std::size_t path = tour.find("/qel/");
    return path == std::string::npos ? tour : tour.substr(0, path);
}

} // namespace

TournamentBridge::TournamentBridge(online::ServiceClient& client, online::ClubAccount& account, Prompts& prompts,
    lan::Network& network, Seams seams)
    : client_(client)
    , account_(account)
    , prompts_(prompts)
    , network_(network)
    , seams_(std::move(seams))
{
}

TournamentBridge::~TournamentBridge()
{
    // A seat not yet handed to the main window is still held here, so it is closed along with the
    // bridge.
    if (seat_) seat_->Close();
}

windows::TourWindowDesk TournamentBridge::Desk()
{
    windows::TourWindowDesk d;
    d.readTables = [this]() -> std::optional<windows::TourTables> {
        windows::TourTables tables;
        if (!online::ReadTourTables(client_, tables)) return std::nullopt;
        return tables;
    };
    d.readServer = [this]() -> std::optional<online::TourServer> {
        online::TourServer server;
        if (!online::ReadTourServer(client_, server)) return std::nullopt;
        return server;
    };
    d.readOwn = [this]() -> std::optional<online::TQelClient> {
        // The account's fields come first, so any the rating read leaves unset keep the account's
        // values; the nick is set again after the read so the window gets the account's nick.
        online::TQelClient own;
        own.Nick = account_.user.Nick;
        own.City = account_.user.City;
        own.Country = account_.user.Country2;
        own.Sex = account_.user.Sex;
        const bool read = online::ReadTourRating(client_, account_.user.Nick, own);
        own.Nick = account_.user.Nick;
        // Asked once a window: the refresh every ten seconds should not wait for it.
        if (ownAddress_.empty()) {
            const QString address = ExternalAddress(SiteOf(client_.Addresses()), kAddressTimeout);
            ownAddress_ = address.isEmpty() ? std::string("0.0.0.0") : address.toStdString();
        }
        own.IP = ownAddress_;
        // The address is settled even when the rating read failed, so the next refresh does not
        // wait on it.
        if (!read) return std::nullopt;
        return own;
    };
    d.placeOfScore = [this](long long score) { return online::ReadTourPlaceOf(client_, online::TourOrder::Score, score); };
    d.readPlace = [this](int table, int place) -> std::optional<online::TQelClient> {
        online::TQelClient player;
        if (!online::ReadTourPlace(client_, table, place, player)) return std::nullopt;
        return player;
    };
    // The integer can is cast straight to online::PlaceChange, so the window's values must follow
    // that enum. The account password goes with every change.
    d.changePlace = [this](int table, int place, int can, const online::TQelClient& record) {
        return AnswerOf(online::ChangeTourPlace(
            client_, table, place, static_cast<online::PlaceChange>(can), record, account_.user.Pw));
    };
    d.readTop = [this](windows::TopOrder order) -> std::optional<std::vector<online::TourTopRow>> {
        std::vector<online::TourTopRow> rows;
        if (!online::ReadTourTop(client_, OrderOf(order), rows)) return std::nullopt;
        return rows;
    };
    d.sit = [this](int table, int place, const std::string& address, int port) {
        // The standing from before the game lets GameResult tell when the service has counted it.
        before_ = ReadOwnStanding();
        Sit(table, place, address, port);
    };
    d.leave = [this] { Leave(); };
    d.attention = [this](const QString& text) { prompts_.Attention(text, QString(), QString()); };
    d.refusalSound = [this] {
        if (seams_.play) seams_.play(Sound::Refusal);
    };
    return d;
}

bool TournamentBridge::Open(storage::Settings& settings)
{
    // A signed-out account opens nothing and reports false.
    if (account_.state == online::AccountState::SignedOut) return false;
    const windows::DialogLook look = seams_.look ? seams_.look() : windows::DialogLook {};
    // Cleared so that each opening asks for the external address once.
    ownAddress_.clear();
    windows::TFTour3 window(look, Desk(), seams_.parent ? seams_.parent() : nullptr);
    // Set only while exec runs; the seat events check it before they touch the window.
    window_ = &window;
    window.exec();
    window_ = nullptr;
    // When the window falls back from its design, design 1 is stored in the settings.
    if (window.DesignFellBack()) storage::SetDialogDesign(settings, 1);
    return true;
}

// Posted with zero delay on alive_, the reopening does not run if the bridge is gone; settings is
// captured by reference and must still exist when it runs.
void TournamentBridge::GameEnded(storage::Settings& settings)
{
    // Opened from the event loop: the game's end is still being handled.
    QTimer::singleShot(0, &alive_, [this, &settings] { Open(settings); });
}

std::optional<TourStanding> TournamentBridge::ReadOwnStanding()
{
    online::TQelClient own;
    if (!online::ReadTourRating(client_, account_.user.Nick, own)) return std::nullopt;
    // The standing is made of Kon, Score and Rating, with the rating widened to double.
    return TourStanding {own.Kon, own.Score, static_cast<double>(own.Rating)};
}

OnlineGameResult TournamentBridge::GameResult(int tableResult)
{
    std::optional<TourStanding> after = ReadOwnStanding();
    // Read again while the record answers but has not counted the game yet; a failed read is not waited for.
    for (int read = 1; read < kResultReads && before_ && after && !CountsTheGame(before_, *after); ++read) {
        PauseWithEvents(seams_.pause, kResultReadGap);
        after = ReadOwnStanding();
    }
    const OnlineGameResult result = ResultOfOnlineGame(before_, after, tableResult);
    // Cleared so that a later game has no stale standing to compare against unless a new sit
    // records one.
    before_.reset();
    return result;
}

void TournamentBridge::Sit(int table, int place, const std::string& address, int port)
{
    // Any earlier seat is left first, so at most one seat is held at a time.
    Leave();
    table_ = table;
    lan::SeatNames names;
    windows::TourTables tables;
    // The other places' nicks come from the service's table list, converted to Cp1251 for the
    // seat. Tables and places are numbered from 1, hence the minus one. If the read fails, only
    // the player's own name is filled.
    if (online::ReadTourTables(client_, tables))
        for (std::size_t p = 0; p < 3; ++p)
            names[p] = storage::Cp1251FromUtf8(tables[static_cast<std::size_t>(table - 1)].places[p].Nick);
    // The player's own place always carries the account nick, whatever the table list said.
    names[static_cast<std::size_t>(place - 1)] = storage::Cp1251FromUtf8(account_.user.Nick);
    seat_ = std::make_shared<lan::OnlineSeat>(network_, place, names);
    seat_->SetEvents({
        .joined = {},
        .joinFailed = {},
        .chat = {},
        // Closed before the table began: the server cannot be reached.
        .lost = [this] {
            // Handled later from the event loop: the seat is dropped and an open window is told
            // that the connection failed.
            QTimer::singleShot(0, &alive_, [this] {
                seat_.reset();
                if (window_) window_->ConnectionFailed();
            });
        },
        .refused = {},
        .trace = {},
        .left = {},
    });
    seat_->SetOnlineEvents({
        .connected = [this] {
            QTimer::singleShot(0, &alive_, [this] {
                // If the seat was dropped or left before this runs, nothing is handed over.
                if (!seat_) return;
                if (window_) window_->accept();
                // Moved out so the bridge no longer holds or closes it; without sitDown the seat
                // is simply released.
                std::shared_ptr<lan::OnlineSeat> seat = std::move(seat_);
                if (seams_.sitDown) seams_.sitDown(seat);
            });
        },
        .ended = {},
        .left = {},
        .timeUp = {},
        .refusedHere = {},
        .away = {},
        .back = {},
    });
    // The port is narrowed to 16 bits for the connection.
    seat_->Connect(address, static_cast<std::uint16_t>(port));
}

void TournamentBridge::Leave()
{
    if (!seat_) return;
    seat_->Leave();
    seat_.reset();
}

std::array<QString, 3> TournamentBridge::DealStarted()
{
    std::array<QString, 3> bySeat;
    windows::TourTables tables;
    // Every nick stays empty when no table has been taken yet or the table read fails.
    if (table_ < 1 || !online::ReadTourTables(client_, tables)) return bySeat;
    for (std::size_t p = 0; p < 3; ++p) {
        const online::TQelClient& player = tables[static_cast<std::size_t>(table_ - 1)].places[p];
        bySeat[p] = QString::fromStdString(player.Nick);
        // Pictures are stored only for occupied places.
        if (!online::IsFreePlace(player)) StorePicture(player);
    }
    return bySeat;
}

// "History\<nick>.bmp": the account picture, or the built-in face of the player's sex when there is none.
void TournamentBridge::StorePicture(const online::TQelClient& player) const
{
    const std::filesystem::path folder = seams_.programFolder / "History";
    const std::optional<std::filesystem::path> file = storage::PlayerPicturePath(folder, player.Nick);
    // With no file path for this nick, nothing is fetched or written.
    if (!file) return;
    const std::optional<std::string> bytes = online::ReadAccountPicture(client_, player.Nick);
    QImage picture;
    if (bytes) picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "JPG");
    // A missing or unreadable JPEG falls back to a built-in face, GAcNoM when Sex is "M" and
    // GAcNoF otherwise.
    if (picture.isNull()) picture = QImage(player.Sex == "M" ? QStringLiteral(":/images/GAcNoM") : QStringLiteral(":/images/GAcNoF"));
    std::error_code ignored;
    // An error creating the folder is ignored; whether the file is written is left to the replace
    // below.
    std::filesystem::create_directories(folder, ignored);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded as BMP in memory and replaces the file only when that encoding
    // succeeds.
    if (picture.save(&buffer, "BMP"))
        storage::ReplaceFile(*file, std::string_view(bmp.constData(), static_cast<std::size_t>(bmp.size())));
}

} // namespace corvane
