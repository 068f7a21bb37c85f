/*
 * Assembles a preview sheet from PNG or JPG files already written to a folder. ContactSheet
 * decides which file names make up each labelled row for the pack kind, Load reads them, and Draw
 * lays the rows out. Draw walks the rows twice, once to size the sheet and once to paint, so both
 * passes must keep the same spacing arithmetic.
 */
#include "tools/deckpack/ContactSheet.h"

#include "presentation/packs/BackNames.h"
#include "presentation/packs/BackgroundNames.h"
#include "presentation/packs/FaceNames.h"
#include "tools/deckpack/CardId.h"

#include <QPainter>
#include <vector>

namespace deckart {

namespace {

struct Row {
    QString label;
    std::vector<QImage> pictures;
};

QImage Load(const QString& folder, const QString& name)
{
    // Tries PNG first and falls back to JPG. If neither loads, a null image comes back, which in
    // Draw still adds its 6-pixel gap.
    QImage image(folder + '/' + name + ".png");
    if (image.isNull()) image.load(folder + '/' + name + ".jpg");
    return image;
}

QImage Draw(const std::vector<Row>& rows)
{
    // Each row reserves a 150-pixel label column and at least 20 pixels of height, rows are 8
    // pixels apart, and the top margin is 10. Example: two 100×60 pictures make a row 150 + 106 +
    // 106 = 362 wide that adds 68 to the height.
    int width = 0, height = 10;
    for (const Row& row : rows) {
        int w = 150, h = 20;
        for (const QImage& picture : row.pictures) {
            w += picture.width() + 6;
            h = std::max(h, picture.height());
        }
        width = std::max(width, w);
        height += h + 8;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(20, 90, 45));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    int y = 10;
    for (const Row& row : rows) {
        int x = 150, h = 20;
        p.drawText(QRect(6, y, 140, 40), Qt::TextWordWrap, row.label);
        for (const QImage& picture : row.pictures) {
            p.drawImage(x, y, picture);
            x += picture.width() + 6;
            h = std::max(h, picture.height());
        }
        y += h + 8;
    }
    return sheet;
}

} // namespace

QImage ContactSheet(PackKind kind, const QString& folder)
{
    std::vector<Row> rows;
    if (kind == PackKind::Backgrounds) {
        for (int picture = 1; picture <= corvane::kBackgroundPictures; ++picture) {
            Row row {QStringLiteral("Fon%1").arg(picture, 2, 10, QLatin1Char('0')), {}};
            for (int variant = 0; variant < corvane::kColourVariants; ++variant) {
                const QImage image = Load(folder, corvane::BackgroundName(picture, variant, 1));
                // Missing background files are skipped rather than leaving gaps, and every picture
                // is forced to 190×125 whatever its aspect ratio.
                if (!image.isNull()) row.pictures.push_back(image.scaled(190, 125, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            rows.push_back(row);
        }
        return Draw(rows);
    }
    // The deck range depends on the kind: A covers 1–31, B covers 32–39, and any other card kind
    // covers 40–47.
    const int first = kind == PackKind::CardsA ? 1 : kind == PackKind::CardsB ? 32 : 40;
    const int last = kind == PackKind::CardsA ? 31 : kind == PackKind::CardsB ? 39 : 47;
    const CardId shown[] = {{Suit::Hearts, Rank::Nine}, {Suit::Diamonds, Rank::Ten}, {Suit::Clubs, Rank::Jack},
        {Suit::Hearts, Rank::Queen}, {Suit::Spades, Rank::King}, {Suit::Spades, Rank::Ace}, {Suit::Diamonds, Rank::Ace}};
    for (int deck = first; deck <= last; ++deck) {
        Row row {QStringLiteral("%1 %2").arg(deck).arg(corvane::DeckCode(deck)), {}};
        for (const CardId card : shown)
            row.pictures.push_back(Load(folder, corvane::FaceName(int(card.suit), int(card.rank), deck, true)));
        // After the seven samples comes the hearts king with the flag false, then the suit symbols
        // with both flag values.
        row.pictures.push_back(Load(folder, corvane::FaceName(1, 5, deck, false)));
        for (int suit = 1; suit <= 4; ++suit)
            row.pictures.push_back(Load(folder, corvane::SymbolName(suit, deck, true)));
        for (int suit = 1; suit <= 4; ++suit)
            row.pictures.push_back(Load(folder, corvane::SymbolName(suit, deck, false)));
        rows.push_back(row);
    }
    if (kind == PackKind::CardsB) {
        for (int set = 0; set < corvane::kBackSetCount; ++set) {
            Row row {QStringLiteral("backs %1 %2").arg(set).arg(corvane::BackSetCode(set)), {}};
            // Set 0 always shows 7 backs with the "U" tag; the other sets show BackCount backs
            // with "B", then back 1 with both flag values.
            for (int back = 1; back <= (set == 0 ? 7 : corvane::BackCount(set)); ++back)
                row.pictures.push_back(Load(folder, corvane::BackName(back, false, set, set == 0 ? "U" : "B")));
            row.pictures.push_back(Load(folder, corvane::BackName(1, false, set, set == 0 ? "U" : "")));
            row.pictures.push_back(Load(folder, corvane::BackName(1, true, set, set == 0 ? "U" : "")));
            rows.push_back(row);
        }
    }
    return Draw(rows);
}

} // namespace deckart
