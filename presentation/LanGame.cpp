/*
 * Runs the LAN side for the main window. Start closes any earlier side, creates a host or a
 * client, wires its events through Listen, then blocks in the wait window. While that window is
 * open, events update it through wait_; after it closes, they go to the Reports callbacks. Setup,
 * NamesByPosition, MakeLink and the chat and break-off calls all use the same side until Close
 * clears its events and drops it.
 */
#include "LanGame.h"

#include "lan/LanClient.h"
#include "lan/LanHost.h"
#include "storage/Cp1251.h"
#include "storage/FixedFields.h"

namespace corvane {

namespace {

// Names go on the wire as exactly six characters, cut or padded by LeftAligned.
constexpr int kNameLength = 6;
// The six-character name in the third seat that marks a computer player.
const std::string kComputerName = "PC    ";

// Names arrive in CP1251 and padded; they are converted to UTF-8 and trimmed for display.
QString Shown(const std::string& cp1251)
{
    return QString::fromStdString(storage::Utf8FromCp1251(cp1251)).trimmed();
}

} // namespace

LanGame::LanGame(lan::Network* network, Prompts& prompts, Reports reports)
    : network_(network)
    , prompts_(prompts)
    , reports_(std::move(reports))
{
}

LanGame::~LanGame()
{
    // Close clears the side's events before the side is dropped.
    Close();
}

LanStarted LanGame::Start(const PlayerEntry& entry, const LanRequest& request)
{
    // A new Start first closes any side left from an earlier one, so only one side ever holds this
    // object's callbacks.
    Close();
    if (!network_) return LanStarted::Stay;
    const std::string name6 = storage::LeftAligned(entry.name20.substr(0, kNameLength), kNameLength);
    role_ = request.role;
    if (role_ == LanJoin::Host) {
        auto host = std::make_shared<lan::LanHost>(*network_, name6);
        side_ = host;
        Listen(role_);
        if (!host->Listen(request.port)) {
            Close();
            return LanStarted::PortBusy;
        }
    } else {
        auto client = std::make_shared<lan::LanClient>(*network_, name6);
        side_ = client;
        Listen(role_);
        client->Connect(request.address, request.port);
    }

    // Wait returns only when the window closes, and hands over the window so that events can
    // update it meanwhile. wait_ is reset afterwards, so later events go to the reports instead.
    const WaitAnswer answer = prompts_.Wait(role_, [this](WaitWindow* w) { wait_ = w; });
    wait_ = nullptr;
    bool seated = false;
    // A host counts as seated once at least one client has joined, and only then does Start call
    // Begin. A client counts as seated once the host has accepted it.
    if (auto* host = dynamic_cast<lan::LanHost*>(side_.get())) {
        seated = host->clients() > 0;
        if (answer == WaitAnswer::Start && seated) host->Begin();
    } else if (auto* client = dynamic_cast<lan::LanClient*>(side_.get())) {
        seated = client->accepted();
    }
    // Cancel, or a Start with no one seated, closes the side and stays in the menu.
    if (answer != WaitAnswer::Start || !seated) {
        Close();
        return LanStarted::Stay;
    }
    return LanStarted::Start;
}

void LanGame::Listen(LanJoin role)
{
    lan::Events events;
    // Only a host with the wait window open shows the count of seated clients.
    const auto seatedNow = [this] {
        if (auto* host = dynamic_cast<lan::LanHost*>(side_.get()); host && wait_) wait_->Seated(host->clients());
    };
    // A client's join is shown in the wait window while it is open; later, seat changes go to
    // seatsChanged.
    events.joined = [this, role, seatedNow](int, const lan::SeatNames&) {
        if (role == LanJoin::Host) {
            seatedNow();
            return;
        }
        if (wait_)
            wait_->Accepted();
        else if (reports_.seatsChanged)
            reports_.seatsChanged();
    };
    events.left = [seatedNow](int, const lan::SeatNames&) { seatedNow(); };
    events.joinFailed = [this] {
        if (wait_) wait_->JoinFailed();
    };
    events.chat = [this](int seat, const std::string& text) {
        if (reports_.chat) reports_.chat(seat, QString::fromStdString(storage::Utf8FromCp1251(text)));
    };
    // A loss while the wait window is open is not reported; Start's seated check decides that
    // case.
    events.lost = [this] {
        if (!wait_ && reports_.lost) reports_.lost();
    };
    side_->SetEvents(std::move(events));
}

TableSetup LanGame::Setup(bool openCards) const
{
    const int seat = side_->seat();
    // The third entry of names() decides whether a computer fills a seat.
    const bool computer = side_->names()[2] == kComputerName;
    TableMode mode = TableMode::LanClient;
    // Four modes result: a host with or without a computer, and a client with or without a
    // computer.
    if (role_ == LanJoin::Host)
        mode = computer ? TableMode::LanHostWithComputer : TableMode::LanHost;
    else if (computer)
        mode = TableMode::LanClientWithComputer;
    return TableSetup {mode, seat, openCards};
}

std::array<QString, 3> LanGame::NamesByPosition() const
{
    // The names are rotated by this side's seat, then converted for display.
    const auto byPosition = lan::NamesByPosition(side_->names(), side_->seat());
    return {Shown(byPosition[0]), Shown(byPosition[1]), Shown(byPosition[2])};
}

void LanGame::SendChat(const QString& text) const
{
    // Chat goes out in CP1251, the same encoding that incoming chat is converted from.
    if (side_) side_->SendChat(storage::Cp1251FromUtf8(text.toStdString()));
}

void LanGame::BreakOff() const
{
    if (side_) side_->BreakOff();
}

void LanGame::Close()
{
    if (!side_) return;
    // The events are cleared first, so nothing that happens while the side closes reaches this
    // object's callbacks.
    side_->SetEvents({});
    side_->Close();
    side_.reset();
}

} // namespace corvane
