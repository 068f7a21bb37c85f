/*
 * Builds the fixed-size attention dialog. The widest of the three lines, measured by the given
 * function or in the attention font, sets the client width through AttentionClientWidth. The
 * picture, lines and Ok button then go at fixed offsets inside a client area 90 px tall. The third
 * line is a LinkLabel whose click re-emits ThirdLineClicked with that line's text. ShowAttention
 * connects this signal to opening the line's AttentionTarget and runs the dialog modally.
 */
#include "TFormLink.h"

#include <algorithm>

#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "windows/AttentionLayout.h"
#include "windows/AttentionTarget.h"
#include "windows/LinkLabel.h"
#include "windows/WordText.h"

namespace corvane {

namespace {

constexpr int kClientHeight = 90;
// Text starts 6 px right of the 48 px picture, which sits at x 5 (5 + 48 = 53).
constexpr int kTextLeft = 59;
constexpr int kPictureSize = 48;

// The same family serves for drawing the lines (bold) and for the default width measure (regular).
QFont AttentionFont(bool bold)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(20);
    font.setBold(bold);
    return font;
}

// The built-in picture when the resources carry it, else a drawn warning triangle.
QPixmap AttentionPicture()
{
    // A resource that is missing, or that loads as a null pixmap, falls through to the drawn
    // triangle.
    const QString builtIn = QStringLiteral(":/images/Attention48");
    if (QFile::exists(builtIn)) {
        const QPixmap picture(builtIn);
        if (!picture.isNull())
            return picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The drawn triangle fits the 48 px square: apex at (24, 3), base along y 43, with a black bar
    // and dot forming the mark inside.
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(24, 3);
    triangle.lineTo(45, 43);
    triangle.lineTo(3, 43);
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 205, 0));
    painter.drawPath(triangle);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(22.5, 15, 3, 16));
    painter.drawEllipse(QPointF(24, 37), 2, 2);
    return picture;
}

// Each line is sized to its own text and left at kTextLeft. An empty text hides its label, so a
// missing line leaves a gap and does not move the others up.
template <typename Label> Label* TextLine(const QString& text, int top, const QFont& font, QWidget* parent)
{
    auto* label = new Label(parent);
    label->setFont(font);
    label->setText(text);
    label->adjustSize();
    label->move(kTextLeft, top);
    label->setHidden(text.isEmpty());
    return label;
}

} // namespace

// Sizes the window by the widest line and places the picture, the three lines and "Ok".
TFormLink::TFormLink(const QString& line1, const QString& line2, const QString& line3, int language,
    QWidget* parent, const TextMeasure& measure, const windows::DialogButtons& buttons)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(windows::WordText(words::W::Attention, language));
    setModal(true);

    // An empty measure falls back to MeasureInAttentionFont. The conditional yields a temporary,
    // which stays alive through the const reference until the constructor ends.
    const TextMeasure& width = measure ? measure : TextMeasure(&TFormLink::MeasureInAttentionFont);
    const int widest = std::max({width(line1), width(line2), width(line3)});
    const int clientWidth = windows::AttentionClientWidth(widest);
    setFixedSize(clientWidth, kClientHeight);

    image1_ = new QLabel(this);
    image1_->setGeometry(5, 5, kPictureSize, kPictureSize);
    image1_->setPixmap(AttentionPicture());

    const QFont bold = AttentionFont(true);
    label1_ = TextLine<QLabel>(line1, 5, bold, this);
    label2_ = TextLine<QLabel>(line2, 21, bold, this);
    QFont link = bold;
    link.setUnderline(true);
    auto* label3 = TextLine<windows::LinkLabel>(line3, 37, link, this);
    QPalette blue = label3->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label3->setPalette(blue);
    // The lambda keeps its own copy of line3, so the signal carries the text the window was built
    // with.
    connect(label3, &windows::LinkLabel::Clicked, this, [this, line3] { Q_EMIT ThirdLineClicked(line3); });
    label3_ = label3;

    button1_ = windows::MakeDialogButton(windows::WordText(words::W::Ok, language), buttons, this);
    button1_->setFont(bold);
    // The button sits below the text at y 58, and 58 + 27 = 85 leaves 5 px to the 90 px bottom.
    // Its width follows from the client width.
    button1_->setGeometry(5, 58, windows::AttentionButtonWidth(clientWidth), 27);
    button1_->setDefault(true);
    // The button is both default and focused, so Enter closes the window straight away.
    button1_->setFocus();
    connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
}

int TFormLink::MeasureInAttentionFont(const QString& text)
{
    return QFontMetrics(AttentionFont(false)).horizontalAdvance(text);
}

void ShowAttention(
    QWidget* parent, const QString& line1, const QString& line2, const QString& line3, int language,
    const windows::DialogButtons& buttons)
{
    // A parented dialog centres itself on the parent's window when it is first shown.
    TFormLink window(line1, line2, line3, language, parent, {}, buttons);
    // The window is the connection's context, so the connection ends with the window when exec
    // returns.
    QObject::connect(&window, &TFormLink::ThirdLineClicked, &window,
        [](const QString& text) { QDesktopServices::openUrl(windows::AttentionTarget(text)); });
    window.exec();
}

} // namespace corvane
