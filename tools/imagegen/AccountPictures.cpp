// The account window's pictures: the frame of the account picture, the stand-ins for a member without one,
// the state stars and the profile's fourteen icons.
#include "Families.h"
#include "Paint.h"

#include <array>

namespace imagegen {

namespace {

// The account picture's place inside "GAcFrame".
constexpr int kFrameWidth = 150;
constexpr int kFrameHeight = 180;
constexpr int kFrameInset = 10;

// The hole is cut out of the rounded outline, so the gradient fills only the border, light at the
// top-left and bottom-right corners and darker along the middle; a thin dark line then edges the
// opening.
QImage drawFrame()
{
    QImage image = newCanvas(kFrameWidth, kFrameHeight);
    QPainter p(&image);
    prepare(p);
    QPainterPath outer;
    // Starting one pixel in keeps the 1.5-wide outline inside the canvas.
    outer.addRoundedRect(QRectF(1, 1, kFrameWidth - 2, kFrameHeight - 2), 8, 8);
    QPainterPath hole;
    hole.addRect(QRectF(kFrameInset, kFrameInset, kFrameWidth - 2 * kFrameInset, kFrameHeight - 2 * kFrameInset));
    QLinearGradient gilt(0, 0, kFrameWidth, kFrameHeight);
    gilt.setColorAt(0, QColor(246, 214, 120));
    gilt.setColorAt(0.5, QColor(176, 128, 40));
    gilt.setColorAt(1, QColor(232, 196, 96));
    fillOutlined(p, outer.subtracted(hole), gilt, QColor(96, 64, 16), 1.5);
    p.setPen(QPen(QColor(120, 84, 24), 1));
    // The half-pixel offset and the one extra pixel of size put the one-pixel line on the pixel
    // rows just outside the hole, not across its edge.
    p.drawRect(QRectF(kFrameInset - 0.5, kFrameInset - 0.5, kFrameWidth - 2 * kFrameInset + 1,
                      kFrameHeight - 2 * kFrameInset + 1));
    return image;
}

// A head and shoulders in shadow on a pale ground; the woman's hair falls to the shoulders.
QImage drawNobody(bool woman)
{
    // Drawn back to front: hair, then shoulders, then the lighter face. At 130 pixels wide the
    // face spans 39 to 91 and the hair 28.6 to 101.4, so about ten pixels of hair show on each
    // side; the hair's rect carries it below the face, which ends at 0.62 of the height, down to
    // 0.68.
    const int width = kFrameWidth - 2 * kFrameInset;
    const int height = kFrameHeight - 2 * kFrameInset;
    QImage image = newCanvas(width, height, QColor(226, 232, 240));
    QPainter p(&image);
    prepare(p);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(236, 240, 246));
    ground.setColorAt(1, QColor(196, 206, 220));
    // The gradient covers the whole image, over the canvas colour.
    p.fillRect(image.rect(), ground);
    const QColor shade = woman ? QColor(150, 104, 128) : QColor(96, 112, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(shade.darker(115));
    if (woman) {
        QPainterPath hair;
        hair.addEllipse(QRectF(width * 0.22, height * 0.12, width * 0.56, height * 0.56));
        hair.addRect(QRectF(width * 0.22, height * 0.38, width * 0.56, height * 0.3));
        p.drawPath(hair);
    }
    p.setBrush(shade);
    QPainterPath shoulders;
    shoulders.moveTo(width * 0.08, height);
    shoulders.cubicTo(width * 0.1, height * 0.68, width * 0.9, height * 0.68, width * 0.92, height);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(shade.lighter(125));
    p.drawEllipse(QRectF(width * 0.3, height * 0.2, width * 0.4, height * 0.42));
    return image;
}

// A 24-pixel rounded box with a gloss in the given colour and an outline in a darker shade of it;
// the white mark is laid out within the 18 by 18 square left after a 3-pixel inset.
QImage drawProfileIcon(QColor colour, const QString& mark)
{
    constexpr int kSize = 24;
    QImage image = newCanvas(kSize, kSize);
    QPainter p(&image);
    prepare(p);
    QPainterPath box;
    box.addRoundedRect(QRectF(1, 1, kSize - 2, kSize - 2), 5, 5);
    fillOutlined(p, box, glossGradient(QRectF(1, 1, kSize - 2, kSize - 2), colour), colour.darker(170), 1);
    p.fillPath(textInBox(mark, makeFont(QStringLiteral("DejaVu Sans"), 13, true), QRectF(3, 3, kSize - 6, kSize - 6)),
               Qt::white);
    return image;
}

} // namespace

void addAccountPictures(ImageSet& set)
{
    set.add(QStringLiteral("GAcFrame"), FileKind::Png, drawFrame());
    set.add(QStringLiteral("GAcNoM"), FileKind::Png, drawNobody(false));
    set.add(QStringLiteral("GAcNoF"), FileKind::Png, drawNobody(true));

    // Registered as StarR0, StarY0 and StarG0.
    const std::array<std::pair<const char*, QColor>, 3> stars{
        {{"R", QColor(222, 32, 32)}, {"Y", QColor(250, 196, 20)}, {"G", QColor(36, 176, 64)}}};
    for (const auto& [letter, colour] : stars)
        set.add(QString("Star") + letter + "0", FileKind::Png, drawStar(colour, 32));

    // The declared count of 14 must grow with the list, because more entries than that do not
    // compile.
    const std::array<std::tuple<const char*, QColor, const char*>, 14> icons{{
        {"GAcName1", QColor(70, 110, 180), "N"},
        {"GAcName2", QColor(70, 110, 180), "L"},
        {"GAcAbout", QColor(120, 90, 160), "i"},
        {"GAcTelephone", QColor(40, 150, 90), "T"},
        {"GAcEMail", QColor(200, 120, 30), "@"},
        {"GAcWebSite", QColor(40, 120, 160), "W"},
        {"GAcSkype", QColor(0, 170, 240), "S"},
        {"GAcOK", QColor(238, 130, 8), "ok"},
        {"GAcVK", QColor(70, 128, 194), "vk"},
        {"GAcTelegram", QColor(40, 160, 220), "tg"},
        {"GAcFaceBook", QColor(60, 90, 154), "f"},
        {"GAcTwitter", QColor(29, 161, 242), "t"},
        {"GAcInstagramm", QColor(193, 53, 132), "ig"},
        {"GAcYouTube", QColor(220, 30, 30), "yt"},
    }};
    for (const auto& [name, colour, mark] : icons)
        set.add(QString::fromLatin1(name), FileKind::Png, drawProfileIcon(colour, QString::fromLatin1(mark)));
}

} // namespace imagegen
