/*
 * Builds the table from its widgets and turns each engine effect into changes to them. The owner
 * calls Show with an effect, the record after it and a Done callback. Show clears the aids and
 * updates the widgets through ShowNow. It then plays a sound, or flies cards on the sprite layer
 * over a grabbed picture of the table, and calls done when that ends. Settled stores the resting
 * record in shown_, which the hover and right-click handlers read. Relayout places everything from
 * the look's current scale; Fly recomputes the same geometry on its own.
 */
#include "TableScreen.h"

#include <QTimer>

#include "engine/TrickPlay.h"
#include "words/Texts.h"

namespace corvane {

using words::W;

TableScreen::TableScreen(const TableLook& look, const words::WordLookup& words, TableSounds& sounds, QWidget* parent)
    : QWidget(parent)
    , look_(look)
    , words_(words)
    , sounds_(sounds)
{
    // Slot p-1 holds position p; position 3 is the local player, and 1 and 2 are the opponents.
    for (int p = 1; p <= 3; ++p) {
        hands_[p - 1] = new HandStrip(look, this);
        boards_[p - 1] = new ScoreBoardView(look, this);
        bars_[p - 1] = new BidBarView(look, this);
    }
    deck_ = new DeckView(look, this);
    centre_ = new TableCentreView(look, this);
    counter_ = new DealCounterView(look, this);
    sprites_ = new SpriteLayer(this);
    button7_ = new TableButton(this);
    button8_ = new TableButton(this);
    button7_->setObjectName(QStringLiteral("Button7"));
    button8_->setObjectName(QStringLiteral("Button8"));
    chat_ = new ChatBox(look, this);
    chat_->hide();
    // The aids work on the local strip and on the trick area.
    aids_ = new TableAids(look, words, *hands_[2], *centre_, this);
    connect(centre_, &TableCentreView::Clicked, aids_, &TableAids::ToggleLastTrick);
    hands_[2]->setObjectName(QStringLiteral("ImageCards3"));

    connect(button7_, &QAbstractButton::clicked, this, &TableScreen::MainPressed);
    connect(button8_, &QAbstractButton::clicked, this, &TableScreen::SecondPressed);
    // A right click is passed on even for index 0, but a left click between cards is dropped.
    connect(hands_[2], &HandStrip::Clicked, this, [this](int index, Qt::MouseButton button) {
        if (button == Qt::RightButton) {
            Q_EMIT CardRightClicked(index);
            return;
        }
        if (index != 0) Q_EMIT CardClicked(index);
    });
    connect(hands_[2], &HandStrip::Hovered, this, &TableScreen::PointerOverHand);
    for (int p = 1; p <= 2; ++p)
        connect(hands_[p - 1], &HandStrip::Clicked, this, [this, p](int index, Qt::MouseButton button) {
            // The opponents' open hands at the end of a deal speak their cards.
            const Byte s = shown_.state;
            // Speaks only on a right click on a card of an opponent's open hand, after the deal or
            // the game is over.
            if (button == Qt::RightButton && openHands_ && (s == State::DealOver || s == State::GameOver)
                && index)
                SpeakCard(hands_[p - 1]->hand().slots[index].card);
        });
    connect(deck_, &DeckView::RightClickedUpCard, this, [this](Card c) { SpeakCard(c); });
    connect(centre_, &TableCentreView::RightClickedCard, this, [this](Card c) {
        // The centre speaks its cards only while tricks are being played.
        if (State::InTrickPlay(shown_.state)) SpeakCard(c);
    });
    // Default bar names: "PC" for both opponents and empty for the local player; BidBar effects
    // and the deal summary use them.
    names_ = {QStringLiteral("PC"), QStringLiteral("PC"), QString()};
    // A right click on a card or the deck speaks; only the table's background opens the menu.
    for (QWidget* w : std::initializer_list<QWidget*> {hands_[0], hands_[1], hands_[2], deck_, centre_})
        w->setContextMenuPolicy(Qt::PreventContextMenu);
}

void TableScreen::Relayout()
{
    // A new layout makes the grabbed picture stale.
    snapshot_ = QImage();
    geometry_ = LayoutTable(look_.scale(), look_.tables().cell, look_.tables().deckOffset);
    const TableGeometry& g = geometry_;
    const auto place
        = [](QWidget* w, const PixelRect& r) { w->setGeometry(r.left, r.top, r.width, r.height); };
    for (int i = 0; i < 3; ++i) {
        place(hands_[i], g.strips[i]);
        place(boards_[i], g.scoreBoards[i]);
        place(bars_[i], g.bidBars[i]);
    }
    place(deck_, g.deck);
    place(centre_, g.tableCentre);
    place(counter_, g.dealCounter);
    place(button7_, g.mainButton);
    place(button8_, g.secondButton);
    centre_->SetSpots(g.playedSpots);
    chat_->Place(g);

    // The button font is the decor style's height scaled by s, reduced to 0.9 outside the small
    // window and rounded by RoundEven.
    const double d = look_.smallWindow() ? 1.0 : 0.9;
    const QFont buttons = look_.Font(look_.fonts().decor,
        RoundEven(FontHeight(20, look_.fonts().decorPercent) * look_.scale().s * d), true);
    button7_->setFont(buttons);
    button8_->setFont(buttons);
    // The hint button gets the same font as the two table buttons.
    aids_->Place(g, buttons);
    Q_EMIT LaidOut(g);
    update();
}

QString TableScreen::Caption(corvane::Caption c) const
{
    // Keep, and any value not listed, gives an empty string.
    switch (c) {
    case Caption::ToBegin:
        return ToQString(words_(W::ToBegin));
    case Caption::ToPlay:
        return ToQString(words_(W::ToPlay));
    case Caption::Pass:
        return ToQString(words_(W::Pass));
    case Caption::Ok:
        return ToQString(words_(W::Ok));
    case Caption::ToBeginOfRound:
        return ToQString(words_(W::ToBeginOfRound));
    case Caption::NextRound:
        return ToQString(words_(W::NextRound));
    case Caption::ToSumUp:
        return ToQString(words_(W::SumUpGame));
    case Caption::ExitToMenu:
        return ToQString(words_(W::ExitToMenu));
    case Caption::Keep:
        break;
    }
    return {};
}

void TableScreen::SetRevealed(bool on)
{
    // Only the face flag of the opponents' hands changes; their cards stay.
    revealed_ = on;
    for (int p = 1; p <= 2; ++p)
        hands_[p - 1]->SetHand(hands_[p - 1]->hand(), openHands_ || revealed_);
}

void TableScreen::Retranslate()
{
    // Re-applies the stored button models so the captions are looked up again in the new language.
    ButtonsChanged(main_, second_);
    aids_->Retranslate();
}

void TableScreen::ButtonsChanged(const ButtonModel& main, const ButtonModel& second)
{
    main_ = main;
    second_ = second;
    button7_->setText(Caption(main.caption));
    button7_->setEnabled(main.enabled);
    button8_->setText(Caption(second.caption));
    button8_->setEnabled(second.enabled);
}

void TableScreen::Settled(const GameRecord& rec)
{
    // Clearing showing_ lets the hover cursor reflect legal plays again.
    shown_ = rec;
    showing_ = false;
    ShowTurn(rec);
    ShowDeck(rec);
    aids_->Settled(rec, names_);
}

void TableScreen::ShowHands(const GameRecord& rec)
{
    for (int p = 1; p <= 3; ++p)
        hands_[p - 1]->SetHand(rec.hands[p], p == 3 || openHands_ || revealed_);
}

void TableScreen::ShowDeck(const GameRecord& rec)
{
    // The deck keeps deck indices 16-24; the card put out goes back onto it.
    int remaining = putOut_ ? 1 : 0;
    for (int i = 16; i <= 24; ++i)
        remaining += IsRealCard(rec.deck[i].card);
    // The up-card is turned down when the first round passes it by; a dealer who takes it removes it.
    const Byte s = rec.state;
    // The up-card counts as still in play while dealing, in the first-round states or at Take.
    const bool firstRound
        = rec.dealPhase == 1 || (s >= State::FirstRound1 && s <= State::FirstRound3) || s == State::Take;
    deck_->SetDeck(rec.deck[24].card, firstRound, rec.trump, remaining);
}

void TableScreen::ShowTurn(const GameRecord& rec)
{
    // Only phase 2 has a turn; 0 marks no one, so every turn hand goes off.
    const int turn = rec.dealPhase == 2 ? State::TurnOf(rec.state) : 0;
    for (int p = 1; p <= 3; ++p) {
        ScoreBoardModel m = boards_[p - 1]->model();
        m.turn = p == turn;
        // The local board's hand points down, the opponents' up.
        m.handUp = p != 3;
        boards_[p - 1]->SetModel(m);
    }
}

void TableScreen::ShowBoards(const GameRecord& rec, bool dealScore, bool results)
{
    // The results of the sum-up are the end of the game, whatever the flag says yet.
    for (int p = 1; p <= 3; ++p) {
        ScoreBoardModel m = boards_[p - 1]->model();
        m.dealer = p == rec.dealer;
        m.maker = p == maker_;
        // At the sum-up the top number shows the results instead of the scores.
        m.top = results ? rec.results[p] : rec.scores[p];
        m.endOfGame = rec.gameOver || results;
        // Tricks show only once a maker exists; deal points show only when asked for.
        m.right = rec.maker ? std::optional<int>(rec.tricksWon[p]) : std::nullopt;
        m.left = dealScore ? std::optional<int>(rec.dealPoints[p]) : std::nullopt;
        boards_[p - 1]->SetModel(m);
    }
}

void TableScreen::Show(const Effect& e, const GameRecord& rec, Done done)
{
    // Stays set until Settled, so hovering shows the plain arrow while effects play.
    showing_ = true;
    // Called before ShowNow, so the aids still see the trick that lies in the centre.
    aids_->EffectShown(e);
    if (const auto* s = std::get_if<effect::PlaySound>(&e)) {
        // A sound updates only the turn hands; the sound player calls done.
        ShowTurn(rec);
        // A waiting sound holds the table until it has ended.
        sounds_.Play(s->sound, std::move(done));
        return;
    }
    // Consecutive flights see the same table (the card before has vanished where it landed), so they
    // share one picture of it; anything else shown changes the table.
    if (!std::holds_alternative<effect::FlyCard>(e)) snapshot_ = QImage();
    ShowNow(e, rec);
    ShowTurn(rec);
    // A flight holds the table until the card has landed.
    if (animated_ && Fly(e, rec, done)) return;
    done();
}

void TableScreen::ShowNow(const Effect& e, const GameRecord& rec)
{
    // A new deal resets the open-hand, maker and put-out state and empties the centre.
    if (std::holds_alternative<effect::DealShown>(e)) {
        Q_EMIT DealStarted();
        openHands_ = false;
        maker_ = 0;
        putOut_ = false;
        centre_->SetCards({kNoCard, kNoCard, kNoCard});
        // The hands fill as their cards fly in from the deck.
        for (HandStrip* strip : hands_)
            strip->SetHand(Hand {}, false);
        counter_->SetCounter(rec.dealCounter, Suit::None);
        ShowCounters(rec);
        ShowBoards(rec, false, false);
        ShowDeck(rec);
    } else if (const auto* h = std::get_if<effect::RedrawHand>(&e)) {
        const int p = h->position;
        if (p >= 1 && p <= 3) hands_[p - 1]->SetHand(rec.hands[p], p == 3 || openHands_ || revealed_);
        ShowDeck(rec);
    } else if (std::holds_alternative<effect::RedrawDeck>(e)) {
        ShowDeck(rec);
    } else if (const auto* f = std::get_if<effect::FlyCard>(&e)) {
        // A card flying from a hand to the deck is the card put out; ShowDeck counts it from now
        // on.
        if (f->from == Spot::Hand && f->to == Spot::Deck) putOut_ = true;
    } else if (std::holds_alternative<effect::RedrawTable>(e)) {
        std::array<Card, 3> byPosition {kNoCard, kNoCard, kNoCard};
        // The card just played is on the table already; the next place moves on after this effect.
        for (int k = 1; k <= 3; ++k)
            if (IsRealCard(rec.table[k].card)) byPosition[PositionOfPlace(rec.leader, k) - 1] = rec.table[k].card;
        centre_->SetCards(byPosition);
    } else if (std::holds_alternative<effect::ClearTable>(e)) {
        centre_->SetCards({kNoCard, kNoCard, kNoCard});
    } else if (const auto* b = std::get_if<effect::BidBar>(&e)) {
        // A position outside 1 to 3 is ignored.
        if (b->position < 1 || b->position > 3) return;
        const QString text = b->text == BarText::Name ? names_[b->position - 1]
            : b->text == BarText::ToPlay             ? ToQString(words_(W::ToPlay))
                                                     : ToQString(words_(W::Pass));
        bars_[b->position - 1]->SetBar(text, b->colour);
    } else if (const auto* m = std::get_if<effect::MarkMaker>(&e)) {
        maker_ = m->position;
        // The counter now shows the trump along with the deal count.
        counter_->SetCounter(rec.dealCounter, rec.trump);
        ShowBoards(rec, false, false);
    } else if (std::holds_alternative<effect::TrickCounts>(e)) {
        ShowBoards(rec, false, false);
    } else if (std::holds_alternative<effect::DealScore>(e)) {
        ShowBoards(rec, true, false);
    } else if (std::holds_alternative<effect::Results>(e)) {
        ShowBoards(rec, false, true);
    } else if (std::holds_alternative<effect::OpenHands>(e)) {
        openHands_ = true;
        ShowHands(rec);
    } else if (std::holds_alternative<effect::TrumpChoice>(e)) {
        // The up-card's suit is what the trump choice is offered against.
        const Byte up = rec.deck[24].card.suit;
        // After the step has been shown, not inside it.
        QTimer::singleShot(0, this, [this, up] { Q_EMIT TrumpChoiceWanted(up); });
    } else if (const auto* w = std::get_if<effect::AwaitDeal>(&e)) {
        // Both opponents' strips are emptied; only the host's strip gets the waiting text.
        for (int p = 1; p <= 2; ++p)
            hands_[p - 1]->SetHand(Hand {}, false);
        if (w->hostPosition >= 1 && w->hostPosition <= 2)
            hands_[w->hostPosition - 1]->SetWaitingText(ToQString(words_(W::ExpectationOfServer)));
    } else if (const auto* c = std::get_if<effect::SpeakCard>(&e)) {
        SpeakCard(c->card);
    }
}

void TableScreen::ShowCounters(const GameRecord& rec)
{
    // A game of a cycle of 20; a local game is a session of one.
    const int inCycle = rec.gameNumber % 20 == 0 ? 20 : rec.gameNumber % 20;
    counter_->SetBalloon(ToQString(words_(W::CurrentGame)),
        {ToQString(words_(W::GeneralNumberOfGames)) + QLatin1Char(' ') + QString::number(rec.gameNumber),
            ToQString(words_(W::RoundsInCycle)) + QLatin1Char(' ') + QString::number(inCycle)
                + QStringLiteral(" / 20")});
}

void TableScreen::PointerOverHand(int index)
{
    const GameRecord& rec = shown_;
    Qt::CursorShape shape = Qt::ArrowCursor;
    OwnCursor own = OwnCursor::Arrow;
    // The cursor changes only over a card in phase 2 while no effect is being shown.
    if (index != 0 && rec.dealPhase == 2 && !showing_) {
        if (rec.state == State::HumanPutOut) {
            shape = Qt::DragMoveCursor;
            own = OwnCursor::Hand;
        } else if (rec.state == State::Play3) {
            // In Play3 the local player's card is checked for legality, giving a pointing hand or
            // a forbidden sign.
            const bool legal = IsLegalPlay(rec, 3, index);
            shape = legal ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
            own = legal ? OwnCursor::Hand : OwnCursor::Arrow;
        }
    }
    // The animator is created on the first hover, as a child of the local strip.
    if (!handCursor_) handCursor_ = new CursorAnimator(hands_[2]);
    handCursor_->Show(own, shape, ownCursor_);
}

QImage TableScreen::Snapshot()
{
    // The grab is reused until it is cleared or the screen's size changes.
    if (snapshot_.isNull() || snapshot_.size() != size()) {
        QWidget* w = window();
        // Grabs from the window at this widget's place, so whatever the window paints over the
        // table is in the picture too.
        snapshot_ = w->grab(QRect(mapTo(w, QPoint(0, 0)), size())).toImage();
    }
    return snapshot_;
}

QImage TableScreen::SnapshotWithoutPlayedCards()
{
    // The trick leaves the table: its cards must not stay behind in the picture.
    centre_->SetCards({kNoCard, kNoCard, kNoCard});
    snapshot_ = QImage();
    return Snapshot();
}

bool TableScreen::Fly(const Effect& e, const GameRecord& rec, Done& done)
{
    const CardCell& cell = look_.tables().cell;
    // Geometry comes from the current scale, not from geometry_.
    const TableGeometry g = LayoutTable(look_.scale(), cell, look_.tables().deckOffset);
    const CardPainter painter(look_);
    const auto sprite = [&](Card code, FlightPoint at) {
        return TSprite(at.x, code, at.y + cell.height, at.x + cell.width, at.y, painter);
    };
    // Where the card of hand index i lies in a strip of count cards.
    const auto handSlot = [&](int p, int count, int i) {
        const PixelRect& strip = g.strips[p - 1];
        const HandPositions xs = SpreadHand(0, strip.width, count, cell.width);
        // The slot is clamped to 1 through count, and count to 1 through 6: count 0 with i 3 gives
        // slot 1.
        const int slot = std::clamp(i, 1, std::clamp(count, 1, 6));
        return FlightPoint {strip.left + xs[slot - 1], strip.top};
    };
    const FlightPoint deckCard {g.deck.left + look_.Scaled(12) + look_.Scaled(look_.tables().deckOffset),
        g.deck.top + look_.Scaled(70)};
    const auto spot = [&](int p) {
        return FlightPoint {g.tableCentre.left + g.playedSpots[p - 1].left,
            g.tableCentre.top + g.playedSpots[p - 1].top};
    };

    if (const auto* f = std::get_if<effect::FlyCard>(&e)) {
        const int p = f->fromPosition;
        // Both ends default to the deck card; only a hand or table end replaces them.
        FlightPoint from = deckCard;
        FlightPoint to = deckCard;
        if (f->from == Spot::Hand) {
            if (p < 1 || p > 3) return false;
            // The hand has been redrawn without the card; it left a hand one card longer.
            from = handSlot(p, rec.hands[p].count + 1, f->index);
        }
        if (f->to == Spot::Hand) {
            const int q = f->toPosition;
            if (q < 1 || q > 3) return false;
            // The target defaults to the last slot and becomes the slot that holds the card: with
            // count 4 and the card in slot 2, it is slot 2.
            int i = rec.hands[q].count;
            for (int k = 1; k <= 6; ++k)
                if (rec.hands[q].slots[k].card == f->card) i = k;
            to = handSlot(q, rec.hands[q].count, i);
        } else if (f->to == Spot::Table) {
            if (p < 1 || p > 3) return false;
            to = spot(p);
        }
        // A face-down flight shows the card back.
        const Card code = f->face == Face::Down ? kBackCode : f->card;
        sprites_->FlyCard(Snapshot(), {sprite(code, from), from, to}, std::move(done));
        return true;
    }
    if (const auto* t = std::get_if<effect::FlyTrick>(&e)) {
        const int w = t->winner;
        if (w < 1 || w > 3) return false;
        const PixelRect& strip = g.strips[w - 1];
        // Beyond the window edge: above it for the opponents, below it for the local player.
        const FlightPoint to {RoundEven(strip.left + strip.width / 2.0 - cell.width / 2.0),
            w == 3 ? height() : -cell.height};
        const std::array<Card, 3> cards = centre_->cards();
        std::vector<SpriteLayer::MovingCard> moving;
        for (int p = 1; p <= 3; ++p)
            if (IsRealCard(cards[p - 1])) moving.push_back({sprite(cards[p - 1], spot(p)), spot(p), to});
        // With no cards in the centre nothing flies, and Show calls done itself.
        if (moving.empty()) return false;
        sprites_->MoveCards(SnapshotWithoutPlayedCards(), std::move(moving), std::move(done));
        return true;
    }
    return false;
}

} // namespace corvane
