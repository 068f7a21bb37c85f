// corvane-help-art <picture.png>: the labelled picture of the table for the players' help. A seeded
// game is played in the small window with the program's own drawing until the first trick of a later
// deal waits for the player at the bottom, with the bids still on the bars; the window is grabbed and
// numbered marks are set beside the things the help's legend explains.
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "resources/Images.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/ScratchProgram.h"

namespace {

using namespace corvane;

// The moment the picture shows, as the help's text tells it: the local player's turn in the first trick
// of a deal after the first, cards on the table, scores on the boards; an opponent made trump after
// the first bidder passed (so the bars show bids of two colours), and he is not the dealer.
bool Wanted(const TableFlow& flow)
{
    const GameRecord& rec = flow.table().rec;
    const bool scored = rec.scores[1] + rec.scores[2] + rec.scores[3] > 0;
    return rec.state == State::Play3 && rec.trickNumber == 1 && rec.nextPlace >= 2 && rec.dealCounter >= 2
        && scored && (rec.maker == 1 || rec.maker == 2) && rec.firstBidder != rec.maker
        && rec.dealer != rec.maker;
}

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says so for every window; it tells nothing here.
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

struct Mark {
    int number;
    QPoint target; // the thing explained
    QPoint badge; // where its number stands
};

QImage Label(const QImage& table, const std::vector<Mark>& marks, int margin)
{
    QImage out(table.width() + 2 * margin, table.height() + 2 * margin, QImage::Format_ARGB32);
    out.fill(QColor(250, 247, 235));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(margin, margin, table);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(margin - 1, margin - 1, table.width() + 1, table.height() + 1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    constexpr int kRadius = 12;
    for (const Mark& m : marks) {
        const QPointF target = m.target + QPoint(margin, margin);
        const QPointF badge = m.badge + QPoint(margin, margin);
        p.setPen(QPen(QColor(255, 255, 255), 4));
        p.drawLine(badge, target);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(badge, target);
        p.setBrush(QColor(200, 0, 0));
        p.drawEllipse(target, 3, 3);
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.drawEllipse(badge, kRadius, kRadius);
        p.setPen(Qt::white);
        p.drawText(QRectF(badge.x() - kRadius, badge.y() - kRadius, 2 * kRadius, 2 * kRadius), Qt::AlignCenter,
            QString::number(m.number));
    }
    return out;
}

// Geometry of a table element in window coordinates.
QRect In(const TForm1& form, const QWidget& w)
{
    return QRect(w.mapTo(&form, QPoint(0, 0)), w.size());
}

std::vector<Mark> MarksFor(TForm1& form, const GameRecord& rec)
{
    TableScreen& t = form.table();
    const auto at = [&](const QWidget& w, double fx, double fy) {
        const QRect r = In(form, w);
        return QPoint(r.left() + static_cast<int>(r.width() * fx), r.top() + static_cast<int>(r.height() * fy));
    };
    // Inside a score board of 155 x 95 design units, as the board is drawn.
    const auto boardAt = [&](int p, int x, int y) {
        const QRect r = In(form, t.board(p));
        return QPoint(r.left() + x * r.width() / 155, r.top() + y * r.height() / 95);
    };
    const auto badgeNear = [&](int p, int dx, int dy) {
        const QRect r = In(form, t.board(p));
        return QPoint((dx < 0 ? r.left() : r.right()) + dx, r.top() + dy);
    };
    const int turn = 3;
    const int maker = rec.maker;
    const int dealer = rec.dealer;
    // Boards on the left (positions 1 and 3) take their marks on the left, position 2's on the right.
    const auto side = [](int p) { return p == 2 ? 1 : -1; };
    std::vector<Mark> marks;
    marks.push_back({1, boardAt(1, 78, 30), badgeNear(1, -28, 30)}); // score
    marks.push_back({2, boardAt(maker, 78, 65), badgeNear(maker, 28 * side(maker), 62)}); // maker's star
    marks.push_back({3, boardAt(dealer, 29, 29), badgeNear(dealer, 28 * side(dealer), 8)}); // dealer's star
    marks.push_back({4, boardAt(turn, 32, 65), badgeNear(turn, -28, 62)}); // turn hand
    marks.push_back({5, boardAt(1, 122, 65), badgeNear(1, -28, 88)}); // tricks box
    marks.push_back({6, at(t.bar(rec.firstBidder), 0.5, 0.5), at(t.bar(rec.firstBidder), 0.5, -0.9)}); // a pass
    marks.push_back({7, at(t.deck(), 0.5, 0.5), at(t.deck(), -0.2, 0.5)}); // the deck
    marks.push_back({8, at(t.counter(), 0.5, 0.55), at(t.counter(), -0.2, 0.55)}); // deal counter
    marks.push_back({9, at(t.centre(), 0.33, 0.25), at(t.centre(), 0.5, 0.75)}); // the trick
    marks.push_back({10, at(t.hand(3), 0.3, 0.5), at(t.hand(3), 0.03, 0.5)}); // the player's hand
    marks.push_back({11, at(t.hand(1), 0.4, 0.5), at(t.hand(1), 0.4, -0.35)}); // an opponent's hand
    marks.push_back({12, at(t.mainButton(), 0.04, 0.5), at(t.mainButton(), -0.12, 0.5)}); // main button
    marks.push_back({13, at(t.secondButton(), 0.96, 0.5), at(t.secondButton(), 1.12, 0.5)}); // second button
    return marks;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-help-art <picture.png>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qInstallMessageHandler(QuietOffscreen);
    QApplication app(argc, argv);
    InitImages();
    InstallFontSubstitutes();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const ScratchProgram program("help-art");
        AutoPrompts prompts(QStringLiteral("Anna"));
        TForm1::Options options = program.Options();
        options.seed = seed;
        TForm1 form(options, prompts);
        LocalSeatPlayer player(form, LocalSeatPlayer::Pace {0, 1});
        form.show();
        form.StartUp();
        form.ApplyWindowMode(1);
        form.EndTitleScreen();
        player.waitWhen = Wanted;
        form.menu().newPlayerButton().click();
        form.table().mainButton().click(); // "To Begin"
        const bool there = WaitFor([&] {
            const GameSession* s = form.session();
            return !s || (!s->presenter().Busy() && Wanted(s->flow()));
        }, 20000) && form.session();
        if (!there) continue;
        QApplication::processEvents();
        const GameRecord rec = form.session()->flow().table().rec;
        const QImage table = form.grab().toImage();
        const QImage labelled = Label(table, MarksFor(form, rec), 40);
        if (!labelled.save(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "corvane-help-art: cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "corvane-help-art: no seeded game reached the moment to show\n");
    return 1;
}
