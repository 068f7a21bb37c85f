// The chat of a network table: the panel of the last four lines (`ImageMemo`), the chat line (`Edit1`)
// and its send button (`BitBtn1`), which also hears the hidden reveal code. It shows and reports only.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "presentation/Layout.h"
#include "presentation/table/ChatLines.h"
#include "presentation/table/TableLook.h"

namespace corvane {

// The send button: keys typed while it has focus go to the reveal code.
class SendButton final : public QPushButton {
    Q_OBJECT
public:
    explicit SendButton(QWidget* parent);
    RevealCode& code() { return code_; }

Q_SIGNALS:
    void RevealToggled(bool revealed);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    RevealCode code_;
};

class ChatBox final : public QWidget {
    Q_OBJECT
public:
    ChatBox(const TableLook& look, QWidget* parent);

    // Places the panel, the line and the button from the table's geometry.
    void Place(const TableGeometry& g);
    // A line to show in the colour of a seat (UTF-8).
    void Add(int seat, const QString& text);
    // A new game: the panel is emptied, the line enabled and cleared, the reveal code forgotten.
    void NewGame();
    // After a disconnect nothing more can be sent.
    void SetInputEnabled(bool on);

    const ChatLines& lines() const { return lines_; }
    QLineEdit* Edit1() const { return edit1_; }
    SendButton* BitBtn1() const { return bitBtn1_; }

Q_SIGNALS:
    // The player sent a line; it has already been shown.
    void Sent(const QString& text);
    void RevealToggled(bool revealed);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void SendTyped();
    QFont ChatFont() const;

    const TableLook& look_;
    ChatLines lines_;
    PixelRect memo_; // the panel, in this widget
    int localSeat_ = 1;
    QLineEdit* edit1_ = nullptr;
    SendButton* bitBtn1_ = nullptr;

public:
    // The seat digit whose colour the player's own lines take.
    void SetLocalSeat(int seat) { localSeat_ = seat; }
};

} // namespace corvane
