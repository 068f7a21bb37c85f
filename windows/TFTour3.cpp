/*
 * Builds the tournament dialog: a player card, the server's picture and state, kTourTables rows of
 * three place buttons, a Top button and OK. Every read and every change goes through the
 * TourWindowDesk callbacks, each of them optional. Refresh re-reads the own record, the server and
 * the tables, relabels the buttons and finds the player's own place. A QTimer calls Refresh every
 * ten seconds. Clicks pass through ClickOn to Take or Leave, which call changePlace and, on
 * success, sit or leave and then Refresh. heldTable_ and heldPlace_ are 0 when no place is held.
 */
#include "TFTour3.h"

#include <QLabel>
#include <QPushButton>

#include "DialogOk.h"
#include "TFormTourTop10.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = 640;
constexpr int kRowHeight = 30;
constexpr int kTableLabelWidth = 100;
constexpr int kPlaceWidth = 170;
// "Server On" and the server's name, wide enough for the longer languages' words.
constexpr int kServerWidth = 180;
constexpr int kCardHeight = 70;
constexpr int kButtonHeight = 40;
// The card, an 8-pixel gap, then one 30-pixel row per table.
constexpr int kBodyHeight = kCardHeight + 8 + kTourTables * kRowHeight;
constexpr auto kRefresh = std::chrono::seconds(10);

// Table 3, place 2 gives ButtonT03b: the table is padded to two digits, and the place becomes a
// letter counted from a.
QString ButtonName(int table, int place)
{
    return QStringLiteral("ButtonT%1%2").arg(table, 2, 10, QLatin1Char('0')).arg(QChar(u'a' + place - 1));
}

} // namespace

TFTour3::TFTour3(const DialogLook& look, TourWindowDesk desk, QWidget* parent)
    : DesignedDialog(look, {QStringLiteral("Tour"), QStringLiteral("GFormTour"), kBodyHeaderWidth},
        (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kBodyHeight, kButtonHeight))
    , look_(look)
    , desk_(std::move(desk))
{
    const BodyPlacement& at = placement_;
    setObjectName(QStringLiteral("TFTour3"));
    setWindowTitle(WordText(W::OnlineTournament, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::OnlineTournament, look.language));
    const QFont font = StyleFont(look.serif, 13, look.serifPercent, false);
    const QPalette text = frame().TextPalette(palette());

    card_ = new QLabel(this);
    card_->setObjectName(QStringLiteral("PlayerCard"));
    card_->setFont(font);
    card_->setPalette(text);
    card_->setGeometry(8, at.bodyTop, kWidth - kServerWidth - 64, kCardHeight);
    serverPicture_ = new QLabel(this);
    // The 48-pixel picture is centred on the card: (70 - 48) / 2 = 11 pixels below its top.
    serverPicture_->setGeometry(kWidth - kServerWidth - 56, at.bodyTop + (kCardHeight - 48) / 2, 48, 48);
    serverText_ = new QLabel(this);
    serverText_->setObjectName(QStringLiteral("ServerState"));
    serverText_->setFont(font);
    serverText_->setPalette(text);
    serverText_->setGeometry(kWidth - kServerWidth - 8, at.bodyTop, kServerWidth, kCardHeight);
    serverText_->setWordWrap(true);

    const int top = at.bodyTop + kCardHeight + 8;
    for (int t = 1; t <= kTourTables; ++t) {
        auto* label = new QLabel(WordText(W::Table, look.language) + QStringLiteral(" %1").arg(t), this);
        label->setFont(font);
        label->setPalette(text);
        label->setGeometry(8, top + (t - 1) * kRowHeight, kTableLabelWidth, kRowHeight - 4);
        for (int p = 1; p <= 3; ++p) {
            auto* button = new QPushButton(this);
            button->setObjectName(ButtonName(t, p));
            button->setFont(font);
            // Place p starts at x 108 + (p - 1) * 174, so places a, b and c start at 108, 282 and
            // 456.
            button->setGeometry(8 + kTableLabelWidth + (p - 1) * (kPlaceWidth + 4), top + (t - 1) * kRowHeight,
                kPlaceWidth, kRowHeight - 4);
            connect(button, &QPushButton::clicked, this, [this, t, p] { ClickPlace(t, p); });
            // Uses the same index as Place(): table 2, place 3 is index 5.
            places_[static_cast<std::size_t>((t - 1) * 3 + p - 1)] = button;
        }
    }

    top_ = new QPushButton(WordText(W::TournamentTopButton, look.language), this);
    top_->setObjectName(QStringLiteral("ButtonTop"));
    top_->setFont(font);
    top_->setGeometry(8, at.buttonTop, 140, kButtonHeight);
    connect(top_, &QPushButton::clicked, this, [this] {
        if (desk_.readTop) TFormTourTop10::Show(this, look_, desk_.readTop);
    });
    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry(kWidth - 148, at.buttonTop, 140, kButtonHeight);

    // Filled at once rather than waiting for the first timer tick.
    Refresh();
    refresh_.setInterval(kRefresh);
    connect(&refresh_, &QTimer::timeout, this, &TFTour3::Refresh);
    refresh_.start();
}

void TFTour3::Refresh()
{
    const int language = look_.language;
    // A failed own read keeps the previous own_. The server and the tables below are reset to
    // empty when their reads fail.
    if (desk_.readOwn)
        if (const auto own = desk_.readOwn()) own_ = *own;
    // Without placeOfScore, -1 is passed to CardOf as the place.
    const long long place = desk_.placeOfScore ? desk_.placeOfScore(own_.Score) : -1;
    const PlayerCard c = CardOf(own_, place, language);
    card_->setText(c.nick + QStringLiteral("   ") + c.city + QStringLiteral("\n") + WordText(W::ScoreTournament, language)
        + QStringLiteral(": ") + c.score + QStringLiteral(" (") + c.place + QStringLiteral(")   ")
        + WordText(W::RatingTournament, language) + QStringLiteral(": ") + c.rating + QStringLiteral("   ")
        + WordText(W::GamesTournament, language) + QStringLiteral(": ") + c.games);

    server_ = {};
    if (desk_.readServer)
        if (const auto server = desk_.readServer()) server_ = *server;
    const ServerState state = StateOf(server_, language);
    serverPicture_->setPixmap(QPixmap(QStringLiteral(":/images/") + state.picture));
    serverText_->setText(state.text + QStringLiteral("\n") + state.name);

    tables_ = {};
    if (desk_.readTables)
        if (const auto tables = desk_.readTables()) tables_ = *tables;
    // The held place is recomputed from the faces, so a place no longer the player's on the server
    // is cleared here.
    heldTable_ = heldPlace_ = 0;
    for (int t = 1; t <= kTourTables; ++t) {
        for (int p = 1; p <= 3; ++p) {
            const online::TQelClient& at = tables_[static_cast<std::size_t>(t - 1)].places[static_cast<std::size_t>(p - 1)];
            const PlaceFace face = FaceOf(at, own_.Nick, language);
            QPushButton* button = Place(t, p);
            button->setText(face.caption);
            button->setToolTip(face.hint);
            QFont f = button->font();
            f.setBold(face.own);
            button->setFont(f);
            if (face.own) {
                heldTable_ = t;
                heldPlace_ = p;
            }
        }
    }
}

void TFTour3::ClickPlace(int table, int place)
{
    // Decides from tables_ as of the last refresh, not from a fresh read.
    const online::TQelClient& at = tables_[static_cast<std::size_t>(table - 1)].places[static_cast<std::size_t>(place - 1)];
    switch (ClickOn(at, place, own_.Nick)) {
    case PlaceClick::Take:
        Take(table, place);
        break;
    case PlaceClick::Leave:
        Leave(table, place);
        break;
    case PlaceClick::Nothing:
        break;
    }
}

void TFTour3::Take(int table, int place)
{
    // Reads afresh only the places before the clicked one; a place not read stays default. Taking
    // place 3 reads places 1 and 2, and SameAddressBefore refuses when one of them holds the
    // player's IP for this server.
    std::array<online::TQelClient, 3> before;
    for (int p = 1; p < place; ++p)
        if (desk_.readPlace)
            if (const auto read = desk_.readPlace(table, p)) before[static_cast<std::size_t>(p - 1)] = *read;
    if (SameAddressBefore(before, place, own_.IP, server_.address)) {
        if (desk_.attention) desk_.attention(WordText(W::TableOccupiedByYourIp, look_.language));
        return;
    }
    // With no changePlace action, the take counts as failed.
    const PlaceAnswer answer = desk_.changePlace ? desk_.changePlace(table, place, 1, own_) : PlaceAnswer::Failed;
    if (answer != PlaceAnswer::Done) {
        if (desk_.refusalSound) desk_.refusalSound();
        return;
    }
    heldTable_ = table;
    heldPlace_ = place;
    // sit gets the table's port from TablePort and the server's base port.
    if (desk_.sit) desk_.sit(table, place, server_.address, TablePort(server_.basePort, table));
    Refresh();
}

void TFTour3::Leave(int table, int place)
{
    // LeaveSteps gives the changePlace calls in order. The first answer other than Done stops the
    // rest, sounds the refusal and keeps heldTable_ and heldPlace_.
    for (const PlaceStep& step : LeaveSteps(place)) {
        const PlaceAnswer answer =
            desk_.changePlace ? desk_.changePlace(table, step.place, step.can, FreeingRecord(own_, false)) : PlaceAnswer::Failed;
        if (answer != PlaceAnswer::Done) {
            if (desk_.refusalSound) desk_.refusalSound();
            return;
        }
    }
    heldTable_ = heldPlace_ = 0;
    if (desk_.leave) desk_.leave();
    Refresh();
}

void TFTour3::ConnectionFailed()
{
    if (desk_.attention) desk_.attention(WordText(W::ServerConnectionError, look_.language));
    // The clean-up answers are not checked, and the held place is cleared either way.
    // FreeingRecord gets true here and false in Leave.
    if (heldTable_ && desk_.changePlace)
        for (const PlaceStep& step : CleanUpSteps(heldPlace_))
            desk_.changePlace(heldTable_, step.place, step.can, FreeingRecord(own_, true));
    heldTable_ = heldPlace_ = 0;
    Refresh();
}

// Returns DesignFellBack once the modal window closes.
bool TFTour3::Show(QWidget* parent, const DialogLook& look, TourWindowDesk desk)
{
    TFTour3 window(look, std::move(desk), parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
