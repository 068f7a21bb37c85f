/*
 * Wraps one SVG card deck in a Qt SVG renderer. It finds each card's element by trying several
 * naming patterns in turn, and renders that element into a picture of the requested size.
 * ElementOf gives the name used by both render calls. RenderOpaque builds on Render by drawing it
 * slightly larger onto paper-coloured ground.
 */
#include "tools/deckpack/SvgDeck.h"

#include <QPainter>

namespace deckart {

namespace {

QString SuitWord(Suit suit)
{
    // Indexed by the suit's number; slot 0 is an unused filler because suits start at 1.
    static const char* const words[] = {"", "heart", "diamond", "club", "spade"};
    return QLatin1String(words[int(suit)]);
}

QString RankWord(Rank rank)
{
    static const char* const words[] = {"", "9", "10", "jack", "queen", "king", "1"};
    return QLatin1String(words[int(rank)]);
}

// The decks name their cards "king_heart", "heart_king", "kinghearts" or "king-of-hearts"; the ace is "1".
QStringList Candidates(CardId card)
{
    const QString s = SuitWord(card.suit), r = RankWord(card.rank);
    const QString longRank = card.rank == Rank::Ace ? QStringLiteral("ace") : r;
    // The patterns are tried in this order and the first that exists wins. For example, the ace of
    // hearts gives "1_heart", "heart_1", "1hearts" and "ace-of-hearts".
    return {r + '_' + s, s + '_' + r, r + s + 's', longRank + QStringLiteral("-of-") + s + 's'};
}

} // namespace

SvgDeck::SvgDeck(const QString& file)
    : renderer_(std::make_unique<QSvgRenderer>(file))
{
}

bool SvgDeck::IsValid() const
{
    return renderer_->isValid();
}

QString SvgDeck::ElementOf(CardId card) const
{
    for (const QString& id : Candidates(card))
        if (renderer_->elementExists(id)) return id;
    return {};
}

QImage SvgDeck::Render(CardId card, QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The element's own bounds are stretched to fill the whole picture, whatever the element's
    // proportions.
    renderer_->render(&painter, ElementOf(card), QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage SvgDeck::RenderOpaque(CardId card, QSize size) const
{
    // The card is rendered 2 px larger and drawn at (−1, −1), which crops one pixel from every
    // side. For 69×94 that is a 71×96 render.
    const QImage card2 = Render(card, size + QSize(2, 2));
    // The paper's colour, just inside the top edge between the corner indices.
    const QColor paper = card2.pixelColor(card2.width() / 2, 3);
    QImage image(size, QImage::Format_RGB32);
    // If the sampled pixel is not fully opaque (for example, it falls in a transparent gap), the
    // paper falls back to white.
    image.fill(paper.alpha() == 255 ? paper : QColor(Qt::white));
    QPainter painter(&image);
    painter.drawImage(QPoint(-1, -1), card2);
    painter.end();
    return image;
}

} // namespace deckart
