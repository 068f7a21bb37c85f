/*
 * Runs the chat dialog: it lays out the personal line, the message list, the entry line with its
 * send picture and two option boxes, and reads and writes the room through ChatRoom. file_ holds
 * the loaded chat file. TakeRoom plans the lines against the last-seen number, then advances that
 * number and saves it. Each send passes through SendGate, which RefreshSending consults both to
 * enable the entry and to arm a single-shot timer for when the gate opens again.
 */
#include "TFormChat.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "online/chat/rules/ChatText.h"
#include "windows/BodyPlacement.h"
#include "windows/DialogOk.h"
#include "windows/PersonalData.h"
#include "windows/WordText.h"

namespace corvane::online::chat {

using words::W;

namespace {

constexpr int kMargin = 8;
constexpr int kClientWidth = 640;
// 640 minus two 8-pixel margins gives 624.
constexpr int kBodyWidth = kClientWidth - 2 * kMargin;
constexpr int kLineHeight = 22;
constexpr int kMemoHeight = 300;
constexpr int kEditHeight = 30;
constexpr int kSendSize = 32;
constexpr int kButtonHeight = 40;
// The stacked rows add up to 22+4+300+6+32+6+44 = 414 pixels.
constexpr int kBodyHeight = kLineHeight + 4 + kMemoHeight + 6 + kSendSize + 6 + 2 * kLineHeight;
// Compared with look.language: this value picks Russian country names, and any other value gives
// English.
constexpr int kRussian = 1;

windows::DialogPictureNames ChatPictureNames()
{
    return {QStringLiteral("Chat"), QStringLiteral("GFormChat"), windows::kBodyHeaderWidth};
}

// Messages go only under a valid personal nick and city.
Personal PersonalOf(const ChatSender& who)
{
    // Both checks must pass; either one failing makes the sender Invalid, which closes sending and
    // makes Send return early.
    return windows::ValidPersonalNick(who.nick) && windows::ValidPersonalCity(who.city) ? Personal::Valid
                                                                                        : Personal::Invalid;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The header picture is offset by half the width left beside it in the 640-pixel client.
TFormChat::TFormChat(ServiceClient& client, Setup setup, const windows::DialogLook& look, QWidget* parent)
    : DesignedDialog(look, ChatPictureNames(), (kClientWidth - windows::kBodyHeaderWidth) / 2, parent)
    , client_(client)
    , setup_(std::move(setup))
    , language_(look.language)
    , file_(LoadChatFile(setup_.chatFile))
{
    const windows::BodyPlacement at
        = windows::BodyPlacementFor(frame().shown(), kClientWidth, kBodyHeight, kButtonHeight);
    const QString caption = windows::WordText(W::QelGamesChat, language_);
    setWindowTitle(caption);
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, caption);
    const QPalette text = frame().TextPalette(palette());
    const QFont serif = windows::StyleFont(look.serif, 14, look.serifPercent, false);

    // y walks down the body: each control is placed at it, and y then moves down by that control's
    // height plus its gap.
    int y = at.bodyTop;
    personalLine_ = new QLabel(this);
    personalLine_->setObjectName(QStringLiteral("LabelPersonal"));
    personalLine_->setGeometry(kMargin, y, kBodyWidth - 160, kLineHeight);
    personalLine_->setFont(serif);
    personalLine_->setPalette(text);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    // Shares the personal line's row and takes its right-most 160 pixels.
    status_->setGeometry(kMargin + kBodyWidth - 160, y, 160, kLineHeight);
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status_->setFont(windows::StyleFont(look.serif, 14, look.serifPercent, true));
    QPalette red = text;
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    status_->setPalette(red);
    y += kLineHeight + 4;

    memo_ = new QListWidget(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(kMargin, y, kBodyWidth, kMemoHeight);
    memo_->setFont(serif);
    memo_->setWordWrap(true);
    memo_->setSpacing(3);
    memo_->setIconSize(QSize(24, 24));
    memo_->setSelectionMode(QAbstractItemView::NoSelection);
    memo_->setFocusPolicy(Qt::NoFocus);
    y += kMemoHeight + 6;

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit1"));
    edit_->setMaxLength(kMessageMax);
    // The entry is 2 pixels shorter than the 32-pixel send picture, so it starts 1 pixel lower to
    // sit centred beside it; its width of 624-32-8 = 584 leaves a margin before the picture.
    edit_->setGeometry(kMargin, y + (kSendSize - kEditHeight) / 2, kBodyWidth - kSendSize - kMargin, kEditHeight);
    edit_->setFont(serif);
    connect(edit_, &QLineEdit::returnPressed, this, &TFormChat::Send);
    send_ = new QLabel(this);
    send_->setObjectName(QStringLiteral("ImageSend"));
    send_->setGeometry(kMargin + kBodyWidth - kSendSize, y, kSendSize, kSendSize);
    send_->setPixmap(QPixmap(QStringLiteral(":/images/GChatSend")));
    send_->setScaledContents(true);
    send_->setCursor(Qt::PointingHandCursor);
    send_->setToolTip(windows::WordText(W::Send, language_));
    // A QLabel has no click signal; the filter below turns a left-button release on it into Send.
    send_->installEventFilter(this);
    y += kSendSize + 6;

    // Each box takes the current y and moves it down one line, so the boxes stack in the order
    // they are made.
    const auto box = [&](const char* name, W caption, bool checked) {
        auto* b = new QCheckBox(windows::WordText(caption, language_), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(kMargin, y, kBodyWidth, kLineHeight);
        b->setFont(serif);
        b->setPalette(text);
        b->setChecked(checked);
        y += kLineHeight;
        return b;
    };
    bottom_ = box("CheckBox1", W::LastMessageAtBottom, file_.order == MessageOrder::LastAtBottom);
    connect(bottom_, &QCheckBox::toggled, this, [this](bool on) {
        file_.order = on ? MessageOrder::LastAtBottom : MessageOrder::NewestFirst;
        SaveFile();
        // The order changes where the lines stand, not which of them are new.
        lines_ = PlanChatLines(rows_, markedSeen_, file_.order, Names());
        ShowLines();
    });
    opens_ = box("CheckBox2", W::OpenOnNewMessage, file_.onNew == NewMessage::OpensTheWindow);
    connect(opens_, &QCheckBox::toggled, this, [this](bool on) {
        // This box changes only what the file records; the shown lines stay as they are.
        file_.onNew = on ? NewMessage::OpensTheWindow : NewMessage::WaitsForTheBadge;
        SaveFile();
    });

    const QFont buttonFont = windows::StyleFont(look.decor, 16, look.decorPercent, true);
    const auto button = [&](const char* name, W caption) {
        TQelCardsButton* b = windows::MakeDialogButton(windows::WordText(caption, language_), look.buttons, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(buttonFont);
        b->SetFontColour(windows::ColoursFor(frame().shown()).button);
        return b;
    };
    personalButton_ = button("ButtonPersonal", W::Passport);
    personalButton_->setGeometry(kMargin, at.buttonTop, 180, kButtonHeight);
    connect(personalButton_, &QPushButton::clicked, this, [this] {
        // With no editor, the notice shows the current nick, city and country. Either way, the
        // personal line and the send state are refreshed afterwards.
        if (setup_.editPersonal) {
            setup_.editPersonal();
        } else if (setup_.notice) {
            const ChatSender who = Who();
            setup_.notice(windows::WordText(W::NickPassport, language_) + QStringLiteral(": ") + FromUtf8(who.nick)
                + QStringLiteral("\n") + windows::WordText(W::CityPassport, language_) + QStringLiteral(": ")
                + FromUtf8(who.city) + QStringLiteral("\n") + windows::WordText(W::CountryPassport, language_)
                + QStringLiteral(": ") + FromUtf8(who.country));
        }
        ShowPersonal();
        RefreshSending();
    });
    close_ = button("ButtonClose", W::CloseChat);
    close_->setGeometry(kClientWidth - kMargin - 140, at.buttonTop, 140, kButtonHeight);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    // Single-shot: RefreshSending starts it again only while the gate still has a wait.
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, &TFormChat::RefreshSending);
    ShowPersonal();
    RefreshSending();
}

CountryNames TFormChat::Names() const
{
    return language_ == kRussian ? CountryNames::Russian : CountryNames::English;
}

QString TFormChat::Status() const
{
    return connected_ ? QString() : windows::WordText(W::NoConnect, language_);
}

void TFormChat::ReadRoom()
{
    TakeRoom(ReadChatRoom(client_));
}

void TFormChat::TakeRoom(const std::optional<std::vector<TQelRecord>>& rows)
{
    // A failed read keeps the rows shown before it.
    connected_ = rows.has_value();
    if (rows) {
        rows_ = *rows;
        // Taken before lastSeen moves, so rows newer than the previous visit are planned as new
        // this time, and stay new when the order box re-plans them.
        markedSeen_ = file_.lastSeen;
        lines_ = PlanChatLines(rows_, markedSeen_, file_.order, Names());
        // An empty room leaves lastSeen, the file and the signal alone.
        if (const std::optional<int> newest = NewestNumber(rows_)) {
            file_.lastSeen = *newest;
            SaveFile();
            Q_EMIT RoomSeen(*newest);
        }
    }
    // Runs on a failed read too, so the status shows the lost connection above the rows that were
    // kept.
    ShowLines();
}

void TFormChat::Send()
{
    const ChatSender who = Who();
    const std::string typed = edit_->text().toStdString();
    // A disabled entry means the gate or the personal data has closed sending; text without words
    // is dropped too.
    if (!edit_->isEnabled() || !HasWords(typed) || PersonalOf(who) == Personal::Invalid) return;
    const QDateTime now = Now();
    const std::string stamp = ChatStamp(now.toString(QStringLiteral("hh:mm:ss")).toStdString(),
        now.toString(QStringLiteral("dd.MM.yyyy")).toStdString(), setup_.title);
    const ChatSendResult sent = SendChatMessage(client_, who, ChatSafe(typed), stamp);
    // On failure the typed text stays in the entry for another try.
    if (sent.outcome == ChatSend::Failed) {
        if (setup_.notice) setup_.notice(windows::WordText(W::CantSendMessage, language_));
        return;
    }
    edit_->clear();
    gate_.Sent(SendGate::Clock::now());
    RefreshSending();
    // sent.rows is none when the read after the write failed; TakeRoom then keeps the old rows and
    // marks the connection as lost.
    TakeRoom(sent.rows);
}

void TFormChat::ShowLines()
{
    status_->setText(Status());
    memo_->clear();
    // Every line has an icon of one size, so that the texts stand in one column.
    QPixmap blank(memo_->iconSize());
    blank.fill(Qt::transparent);
    // The new-message picture is scaled into a copy of the transparent square.
    QPixmap unseen = blank;
    {
        QPainter p(&unseen);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(unseen.rect(), QImage(QStringLiteral(":/images/GNew")));
    }
    for (const ChatLine& line : lines_) {
        const QString head = FromUtf8(line.number) + QLatin1Char(' ') + FromUtf8(line.nick) + QStringLiteral(" : ")
            + FromUtf8(line.city) + QStringLiteral(", ") + FromUtf8(line.country);
        auto* item = new QListWidgetItem(head + QLatin1Char('\n') + FromUtf8(line.message), memo_);
        item->setIcon(line.seen == Seen::New ? QIcon(unseen) : QIcon(blank));
    }
    // When the last message is at the bottom the list scrolls there, so the newest line is in view
    // either way.
    if (file_.order == MessageOrder::LastAtBottom)
        memo_->scrollToBottom();
    else
        memo_->scrollToTop();
}

void TFormChat::SaveFile()
{
    SaveChatFile(setup_.chatFile, file_);
}

void TFormChat::RefreshSending()
{
    const ChatSender who = Who();
    const SendGate::Clock::time_point now = SendGate::Clock::now();
    const bool open = gate_.Open(now, PersonalOf(who));
    edit_->setEnabled(open);
    send_->setVisible(open);
    const SendGate::Clock::duration wait = gate_.Wait(now);
    // ceil rounds up, so the timer never fires before the wait has passed; a wait of 1.2 ms
    // becomes 2 ms.
    if (wait > SendGate::Clock::duration::zero())
        pause_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void TFormChat::ShowPersonal()
{
    const ChatSender who = Who();
    personalLine_->setText(FromUtf8(who.nick) + QStringLiteral(" : ") + FromUtf8(who.city) + QStringLiteral(", ")
        + FromUtf8(CountryName(who.country, Names())));
}

bool TFormChat::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the send picture is taken, and the event is consumed so it
    // goes no further.
    if (watched == send_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Send();
        return true;
    }
    return DesignedDialog::eventFilter(watched, event);
}

} // namespace corvane::online::chat
