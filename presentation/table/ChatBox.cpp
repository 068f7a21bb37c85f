/*
 * Lays out and paints the chat panel, the entry line and the send button as one widget placed from
 * the table geometry. A typed line goes through SendTyped, which shows it in the local seat's
 * colour before emitting Sent; lines from others come in through Add. ChatLines keeps four lines
 * and cuts each to the panel width, measured with the same font that paintEvent draws with. The
 * send button passes printable keys to its RevealCode and forwards each toggle as RevealToggled.
 */
#include "ChatBox.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>

namespace corvane {

namespace {

// These four values are layout units, and each use passes them through the table's scale.
constexpr int kFontUnits = 14;
constexpr int kLineUnits = 14;
constexpr int kTopUnits = 3;
constexpr int kLeftUnits = 20;

QColor ColourOf(int seat)
{
    const ChatColour c = SeatColour(seat);
    return QColor(c.red, c.green, c.blue);
}

} // namespace

SendButton::SendButton(QWidget* parent)
    : QPushButton(parent)
{
}

void SendButton::focusInEvent(QFocusEvent* e)
{
    // Any focus change forgets the typed characters, so a code must be typed within one stretch of
    // focus.
    code_.FocusChanged();
    QPushButton::focusInEvent(e);
}

void SendButton::focusOutEvent(QFocusEvent* e)
{
    code_.FocusChanged();
    QPushButton::focusOutEvent(e);
}

void SendButton::keyPressEvent(QKeyEvent* e)
{
    const QString typed = e->text();
    // A single printable character goes only to the reveal code and is not passed on; other keys,
    // such as Enter, reach the button as usual.
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        if (code_.Key(typed.at(0).unicode())) Q_EMIT RevealToggled(code_.revealed());
        return;
    }
    QPushButton::keyPressEvent(e);
}

ChatBox::ChatBox(const TableLook& look, QWidget* parent)
    : QWidget(parent)
    , look_(look)
{
    setObjectName(QStringLiteral("ChatBox"));
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    // The entry line accepts at most 15 characters.
    edit1_->setMaxLength(15);
    bitBtn1_ = new SendButton(this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setText(QStringLiteral("»"));
    bitBtn1_->setFocusPolicy(Qt::StrongFocus);
    connect(edit1_, &QLineEdit::returnPressed, this, &ChatBox::SendTyped);
    connect(bitBtn1_, &QPushButton::clicked, this, &ChatBox::SendTyped);
    connect(bitBtn1_, &SendButton::RevealToggled, this, &ChatBox::RevealToggled);
}

QFont ChatBox::ChatFont() const
{
    return look_.Font(look_.fonts().serif, look_.scale().Scaled(FontHeight(kFontUnits, look_.fonts().serifPercent)), false);
}

void ChatBox::Place(const TableGeometry& g)
{
    const PixelRect& log = g.messageLog;
    // The widget spans the log, the chat line and the button, and the children are placed relative
    // to its top-left. With log.left 100 and chatLine.left 90, left is 90 and the memo starts at x
    // 10; the top is taken from the log.
    const int left = std::min(log.left, g.chatLine.left);
    const int bottom = std::max(g.chatLine.bottom(), g.sendButton.bottom());
    setGeometry(left, log.top, std::max(log.right(), g.sendButton.right()) - left, bottom - log.top);
    memo_ = PixelRect {log.left - left, 0, log.width, log.height};
    edit1_->setGeometry(g.chatLine.left - left, g.chatLine.top - log.top, g.chatLine.width, g.chatLine.height);
    bitBtn1_->setGeometry(g.sendButton.left - left, g.sendButton.top - log.top, g.sendButton.width, g.sendButton.height);
    QFont editFont = edit1_->font();
    // The entry font's pixel size never drops below 1.
    editFont.setPixelSize(std::max(1, look_.scale().Scaled(kFontUnits)));
    edit1_->setFont(editFont);
    update();
}

void ChatBox::Add(int seat, const QString& text)
{
    const QFontMetrics metrics(ChatFont());
    // Each candidate cut is turned back from UTF-8 and measured in the chat font against
    // kWidthLimit scaled.
    lines_.Add(seat, text.toStdString(), look_.scale().Scaled(ChatLines::kWidthLimit), [&](std::string_view utf8) {
        return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    });
    update();
}

void ChatBox::NewGame()
{
    lines_.Clear();
    bitBtn1_->code().NewGame();
    edit1_->clear();
    SetInputEnabled(true);
    update();
}

void ChatBox::SetInputEnabled(bool on)
{
    edit1_->setEnabled(on);
    bitBtn1_->setEnabled(on);
}

void ChatBox::SendTyped()
{
    const QString text = edit1_->text();
    // An empty line, or one sent while input is disabled, is ignored.
    if (text.isEmpty() || !edit1_->isEnabled()) return;
    // The line is shown locally first, then reported, as Sent's contract states.
    Add(localSeat_, text);
    edit1_->clear();
    Q_EMIT Sent(text);
}

void ChatBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect panel(memo_.left, memo_.top, memo_.width, memo_.height);
    // The small-window frame is drawn unscaled at its own size; the large one is stretched to the
    // panel.
    if (look_.smallWindow())
        p.drawImage(panel.topLeft(), look_.Named(QStringLiteral("RamkaERSm")));
    else
        p.drawImage(panel, look_.Named(QStringLiteral("RamkaERBg")));
    p.setFont(ChatFont());
    const ScaleState& s = look_.scale();
    const QFontMetrics metrics(p.font());
    for (int i = 0; i < ChatLines::kLines; ++i) {
        const auto& line = lines_.lines()[i];
        if (!line) continue;
        p.setPen(ColourOf(line->seat));
        // Clear brush: the frame shows between the letters.
        p.drawText(panel.left() + s.Scaled(kLeftUnits), panel.top() + s.Scaled(kLineUnits * (i + 1) + kTopUnits) + metrics.ascent(),
            QString::fromStdString(line->text));
    }
}

} // namespace corvane
