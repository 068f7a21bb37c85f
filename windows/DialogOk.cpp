/*
 * Builds the OK button in the shown design's scheme and caption colour. Also gives a dialog its
 * window colour and text palette, and makes style fonts at their percentage.
 */
#include "DialogOk.h"

#include "WordText.h"

namespace corvane::windows {

TQelCardsButton* MakeOkButton(QDialog* window, const DialogLook& look, int fontHeight, DialogDesign shown)
{
    const bool purple = shown == DialogDesign::Purple;
    TQelCardsButton* ok = MakeDialogButton(
        WordText(words::W::Ok, look.language), look.buttons, window, purple ? TColorSB::DCards : TColorSB::DRed);
    ok->setObjectName(QStringLiteral("Button1"));
    // Replaces the caption colour MakeDialogButton chose with the design's colour.
    ok->SetFontColour(ColoursFor(shown).button);
    ok->setFont(StyleFont(look.decor, fontHeight, look.decorPercent, true));
    // accept goes through done, so a DesignedDialog also stops its icon.
    QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
    return ok;
}

QPalette WearColours(QDialog* window, const DialogColours& colours)
{
    if (colours.window.isValid()) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, colours.window);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    // The text palette is read after any window colour is set, so it carries both.
    QPalette text = window->palette();
    text.setColor(QPalette::WindowText, colours.text);
    return text;
}

QFont StyleFont(QFont font, int height, int percent, bool bold)
{
    font.setPixelSize(StyleHeight(height, percent));
    font.setBold(bold);
    return font;
}

} // namespace corvane::windows
