// One free SVG card deck: finds each card's element whichever naming the deck follows and renders it.
#pragma once

#include "tools/deckpack/CardId.h"

#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <memory>

namespace deckart {

class SvgDeck {
public:
    explicit SvgDeck(const QString& file);

    bool IsValid() const;
    // The element of a card, or an empty string when the deck has none.
    QString ElementOf(CardId card) const;
    // The card filling the whole picture (transparent round its corners).
    QImage Render(CardId card, QSize size) const;
    // The card on opaque paper, cropped one pixel in on every side so its own border gives way to the
    // table's outline.
    QImage RenderOpaque(CardId card, QSize size) const;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace deckart
