// The about window: the program's name and version, and the credits of every font, sound font, voice,
// card deck and library it uses, with their licences.
#pragma once

#include <QDialog>

#include "DialogLook.h"

class QTextBrowser;

namespace corvane::windows {

class TFormAbout final : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(const DialogLook& look, QWidget* parent = nullptr);

    static void Show(QWidget* parent, const DialogLook& look);

    QTextBrowser* Text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

// The credits as the window shows them.
QString AboutHtml(int language);

} // namespace corvane::windows
