// The attention window: up to three lines of text, the third one clickable, and "Ok".
#pragma once

#include <functional>

#include <QDialog>

#include "windows/DialogButtons.h"
#include "words/Words.h"

class QLabel;

namespace corvane {

// The width of a text in pixels, as the window sizes itself by it.
using TextMeasure = std::function<int(const QString&)>;

class TFormLink final : public QDialog {
    Q_OBJECT
public:
    // Without `measure` the texts are measured in "Comic Sans MS" at height 20, regular.
    TFormLink(const QString& line1, const QString& line2, const QString& line3, int language,
        QWidget* parent = nullptr, const TextMeasure& measure = {}, const windows::DialogButtons& buttons = {});

    static int MeasureInAttentionFont(const QString& text);

    QLabel* Image1() const { return image1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    TQelCardsButton* Button1() const { return button1_; }

Q_SIGNALS:
    // The third line was clicked; `text` is that line.
    void ThirdLineClicked(const QString& text);

private:
    QLabel* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    TQelCardsButton* button1_ = nullptr;
};

// Shows the attention window modally over `parent`; a click on the third line opens it in the shell.
void ShowAttention(QWidget* parent, const QString& line1, const QString& line2, const QString& line3,
    int language = words::Language::English, const windows::DialogButtons& buttons = {});

} // namespace corvane
