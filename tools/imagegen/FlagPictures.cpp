// The country flags of the club's lists ("Flag" + the country's code, 24 x 16), for the flags that are
// plain shapes: stripes, a Nordic cross, a disc, stripes with a triangle at the hoist. A flag whose emblem
// is what tells it apart is left out: a country without a picture shows no flag.
#include "Families.h"
#include "Paint.h"

#include <vector>

#include "storage/Countries.h"

namespace imagegen {

namespace {

// Every flag picture is 24 x 16 pixels, and all the shapes below are laid out in these units.
constexpr int kWidth = 24;
constexpr int kHeight = 16;

// Across paints horizontal stripes and Down paints vertical ones; NordicCross, Disc and Triangle
// draw marks over a ground.
enum class Shape { Across, Down, NordicCross, Disc, Triangle };

// A band's weight is its share of the flag's length against the other bands' weights, so two bands
// of weight 1 split it in half.
struct Band {
    QColor colour;
    int weight = 1;
};

// The first band's colour is also the canvas ground, so a flag needs at least one band.
struct Flag {
    const char* country; // its English name in the lists
    Shape shape;
    std::vector<Band> bands; // stripes top to bottom or hoist to fly; a cross or disc: ground, then marks
};

// Besides filling bands, kWhite is compared against in DrawFlag: among the Disc flags only Japan
// has a white ground.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Built once on the first call and kept from then on; a country name that matches no list entry
// adds no picture.
const std::vector<Flag>& Flags()
{
    static const std::vector<Flag> flags{
        {"Russia", Shape::Across, {{kWhite}, {QColor(0, 57, 166)}, {QColor(213, 43, 30)}}},
        {"Germany", Shape::Across, {{kBlack}, {QColor(221, 0, 0)}, {QColor(255, 206, 0)}}},
        {"France", Shape::Down, {{QColor(0, 85, 164)}, {kWhite}, {QColor(239, 65, 53)}}},
        {"Italy", Shape::Down, {{QColor(0, 146, 70)}, {kWhite}, {QColor(206, 43, 55)}}},
        {"Ireland", Shape::Down, {{QColor(22, 155, 98)}, {kWhite}, {QColor(255, 136, 62)}}},
        {"Belgium", Shape::Down, {{kBlack}, {QColor(250, 224, 66)}, {QColor(237, 41, 57)}}},
        {"Netherlands", Shape::Across, {{QColor(174, 28, 40)}, {kWhite}, {QColor(33, 70, 139)}}},
        {"Luxembourg", Shape::Across, {{QColor(239, 51, 64)}, {kWhite}, {QColor(0, 163, 224)}}},
        {"Austria", Shape::Across, {{QColor(200, 16, 46)}, {kWhite}, {QColor(200, 16, 46)}}},
        {"Hungary", Shape::Across, {{QColor(206, 41, 57)}, {kWhite}, {QColor(71, 112, 80)}}},
        {"Bulgaria", Shape::Across, {{kWhite}, {QColor(0, 150, 110)}, {QColor(214, 38, 18)}}},
        {"Lithuania", Shape::Across, {{QColor(253, 185, 19)}, {QColor(0, 106, 68)}, {QColor(193, 39, 45)}}},
        {"Estonia", Shape::Across, {{QColor(0, 114, 206)}, {kBlack}, {kWhite}}},
        {"Latvia", Shape::Across, {{QColor(158, 48, 57), 2}, {kWhite, 1}, {QColor(158, 48, 57), 2}}},
        {"Ukraine", Shape::Across, {{QColor(0, 87, 183)}, {QColor(255, 215, 0)}}},
        {"Poland", Shape::Across, {{kWhite}, {QColor(220, 20, 60)}}},
        {"Monaco", Shape::Across, {{QColor(206, 17, 38)}, {kWhite}}},
        {"Romania", Shape::Down, {{QColor(0, 43, 127)}, {QColor(252, 209, 22)}, {QColor(206, 17, 38)}}},
        {"Denmark", Shape::NordicCross, {{QColor(200, 16, 46)}, {kWhite}}},
        {"Sweden", Shape::NordicCross, {{QColor(0, 106, 167)}, {QColor(254, 204, 0)}}},
        {"Finland", Shape::NordicCross, {{kWhite}, {QColor(0, 47, 108)}}},
        {"Norway", Shape::NordicCross, {{QColor(186, 12, 47)}, {kWhite}, {QColor(0, 32, 91)}}},
        {"Iceland", Shape::NordicCross, {{QColor(2, 82, 156)}, {kWhite}, {QColor(220, 30, 53)}}},
        {"Faroe Islands", Shape::NordicCross, {{kWhite}, {QColor(0, 101, 189)}, {QColor(239, 48, 62)}}},
        {"Czech Republic", Shape::Triangle, {{kWhite}, {QColor(215, 20, 26)}, {QColor(17, 69, 126)}}},
        {"Armenia", Shape::Across, {{QColor(217, 0, 18)}, {QColor(0, 51, 160)}, {QColor(242, 168, 0)}}},
        {"Yemen", Shape::Across, {{QColor(206, 17, 38)}, {kWhite}, {kBlack}}},
        {"Indonesia", Shape::Across, {{QColor(206, 17, 38)}, {kWhite}}},
        {"Thailand", Shape::Across,
         {{QColor(165, 25, 49)}, {kWhite}, {QColor(45, 42, 74), 2}, {kWhite}, {QColor(165, 25, 49)}}},
        {"Japan", Shape::Disc, {{kWhite}, {QColor(188, 0, 45)}}},
        {"Bangladesh", Shape::Disc, {{QColor(0, 106, 78)}, {QColor(244, 42, 65)}}},
        {"Palau", Shape::Disc, {{QColor(0, 153, 255)}, {QColor(255, 222, 0)}}},
        {"Nigeria", Shape::Down, {{QColor(0, 135, 81)}, {kWhite}, {QColor(0, 135, 81)}}},
        {"Chad", Shape::Down, {{QColor(0, 38, 100)}, {QColor(254, 203, 0)}, {QColor(198, 12, 48)}}},
        {"Mali", Shape::Down, {{QColor(20, 181, 58)}, {QColor(252, 209, 22)}, {QColor(206, 17, 38)}}},
        {"Guinea", Shape::Down, {{QColor(206, 17, 38)}, {QColor(252, 209, 22)}, {QColor(0, 148, 96)}}},
        {"Cote d'Ivoire", Shape::Down, {{QColor(247, 127, 0)}, {kWhite}, {QColor(0, 158, 96)}}},
        {"Sierra Leone", Shape::Across, {{QColor(30, 181, 58)}, {kWhite}, {QColor(0, 114, 198)}}},
        {"Gabon", Shape::Across, {{QColor(0, 158, 96)}, {QColor(252, 209, 22)}, {QColor(58, 117, 196)}}},
        {"Botswana", Shape::Across,
         {{QColor(117, 170, 219), 9}, {kWhite, 1}, {kBlack, 4}, {kWhite, 1}, {QColor(117, 170, 219), 9}}},
        {"Mauritius", Shape::Across,
         {{QColor(234, 40, 57)}, {QColor(26, 32, 109)}, {QColor(255, 213, 0)}, {QColor(0, 165, 81)}}},
        {"Colombia", Shape::Across, {{QColor(252, 209, 22), 2}, {QColor(0, 56, 147)}, {QColor(206, 17, 38)}}},
        {"Peru", Shape::Down, {{QColor(217, 16, 35)}, {kWhite}, {QColor(217, 16, 35)}}},
        {"Bolivia", Shape::Across, {{QColor(213, 43, 30)}, {QColor(249, 227, 0)}, {QColor(0, 121, 52)}}},
        {"Argentina", Shape::Across, {{QColor(116, 172, 223)}, {kWhite}, {QColor(116, 172, 223)}}},
        {"Costa Rica", Shape::Across,
         {{QColor(0, 43, 127)}, {kWhite}, {QColor(206, 17, 38), 2}, {kWhite}, {QColor(0, 43, 127)}}},
    };
    return flags;
}

// Splits the flag's height (across) or width (down) among the bands by weight and fills them in
// order from the top or the hoist. Sizes stay fractional so the last stripe ends exactly at the
// edge; for Latvia's weights 2, 1, 2 over 16 pixels, the stripes are 6.4, 3.2 and 6.4 high.
void PaintStripes(QPainter& p, const std::vector<Band>& bands, bool across)
{
    int total = 0;
    for (const Band& band : bands) total += band.weight;
    const double length = across ? kHeight : kWidth;
    double at = 0;
    for (const Band& band : bands) {
        // Botswana's weights 9, 1, 4, 1, 9 total 24, so over 16 pixels its black stripe is 16 * 4
        // / 24 ≈ 2.67 high.
        const double size = length * band.weight / total;
        const QRectF stripe = across ? QRectF(0, at, kWidth, size) : QRectF(at, 0, size, kHeight);
        p.fillRect(stripe, band.colour);
        at += size;
    }
}

// Fills the canvas with the first band, then draws the shape's marks over it and ends with a faint
// border.
QImage DrawFlag(const Flag& flag)
{
    QImage image = newCanvas(kWidth, kHeight, flag.bands.front().colour);
    QPainter p(&image);
    prepare(p);
    switch (flag.shape) {
    case Shape::Across:
    case Shape::Down:
        PaintStripes(p, flag.bands, flag.shape == Shape::Across);
        break;
    case Shape::NordicCross: {
        // The upright stands nearer the hoist; a third colour is the cross inside the second.
        const auto cross = [&](QColor colour, double width) {
            // The upright is centred at x = 8, a third of the 24 width, and the bar at y = 8, half
            // the height.
            p.fillRect(QRectF(8 - width / 2, 0, width, kHeight), colour);
            p.fillRect(QRectF(0, kHeight / 2.0 - width / 2, kWidth, width), colour);
        };
        // The 4-unit cross in the second colour goes first. A narrower 2-unit cross in the third
        // colour, drawn over it, leaves a 1-unit edge of the second colour on each side, as in
        // Norway's white-bordered blue cross.
        cross(flag.bands[1].colour, 4);
        if (flag.bands.size() > 2) cross(flag.bands[2].colour, 2);
        break;
    }
    case Shape::Disc: {
        // Bangladesh's and Palau's discs sit a little towards the hoist.
        const double x = flag.bands.front().colour == kWhite ? kWidth / 2.0 : kWidth * 0.45;
        p.setPen(Qt::NoPen);
        p.setBrush(flag.bands[1].colour);
        // The radius is 16 * 0.3 = 4.8, so the disc spans 9.6 of the 16 rows; its centre is 12 on
        // a white ground and 24 * 0.45 = 10.8 otherwise.
        p.drawEllipse(QPointF(x, kHeight / 2.0), kHeight * 0.3, kHeight * 0.3);
        break;
    }
    case Shape::Triangle: {
        // The first two bands become equal halves of 8 pixels each. The triangle in the third
        // colour then covers them from both hoist corners to the centre (12, 8).
        PaintStripes(p, {flag.bands[0], flag.bands[1]}, true);
        QPolygonF triangle;
        triangle << QPointF(0, 0) << QPointF(kWidth / 2.0, kHeight / 2.0) << QPointF(0, kHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(flag.bands[2].colour);
        p.drawPolygon(triangle);
        break;
    }
    }
    // A thin edge keeps a white flag apart from a white row.
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The rectangle is inset by half a pixel so the 1-pixel pen lies on the outermost pixel rows
    // and columns instead of being half cut off at the canvas edge.
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    return image;
}

} // namespace

// For each flag, searches every continent's list, numbered from 1 to Countries::kContinents, for
// entries whose English name equals the flag's country. Each match adds a picture named by
// Countries::FlagName from its continent and its position in that list. So a country listed under
// two continents gets two pictures, and a flag whose name is in no list gets none.
void addFlagPictures(ImageSet& set)
{
    using corvane::storage::Continent;
    using corvane::storage::Countries;
    for (const Flag& flag : Flags()) {
        for (int c = 1; c <= Countries::kContinents; ++c) {
            const auto continent = static_cast<Continent>(c);
            const auto list = Countries::Of(continent);
            for (std::size_t number = 0; number < list.size(); ++number) {
                if (list[number].english != flag.country) continue;
                const std::string name = Countries::FlagName({continent, static_cast<int>(number)});
                // The flag is drawn afresh for each match.
                set.add(QString::fromStdString(name), FileKind::Png, DrawFlag(flag));
            }
        }
    }
}

} // namespace imagegen
