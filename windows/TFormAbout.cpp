/*
 * Builds the about dialog: a text browser showing HTML from AboutHtml, and a centred OK button.
 * AboutHtml writes the title, version and author line. It then writes a three-column table of
 * Credits(), adding a heading row each time the credit kind changes. Last it appends the card art
 * credits from a resource file when that file opens. The constructor styles the browser with the
 * frame's colours only for the purple design.
 */
#include "TFormAbout.h"

#include <optional>

#include <QFile>
#include <QTextBrowser>

#include "AboutCredits.h"
#include "DialogOk.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = 520;
constexpr int kTextHeight = 340;
constexpr int kButtonHeight = 40;

// Library and any kind not listed both fall through to Libraries.
const char* Heading(CreditKind kind)
{
    switch (kind) {
    case CreditKind::Font:
        return "Fonts";
    case CreditKind::SoundFont:
        return "Sound font";
    case CreditKind::Voice:
        return "Voice";
    case CreditKind::Cards:
        return "Card decks";
    case CreditKind::Library:
        break;
    }
    return "Libraries";
}

} // namespace

DialogPictureNames AboutPictureNames()
{
    return {QStringLiteral("About"), QStringLiteral("GFormAbout"), kBodyHeaderWidth};
}

QString AboutHtml(int language, const QColor& heading)
{
    // Title, author and credit texts are HTML-escaped. The heading colour goes in by name, #800000
    // for the default.
    QString html
        = QStringLiteral("<h2 style='color:%1'>%2</h2><p><b>Version %3</b> &mdash; %4</p>")
              .arg(heading.name(), ToQString(words::Title(words::UsableLanguage(language))).toHtmlEscaped(),
                  QString::fromLatin1(kProgramVersion), WordText(W::AuthorCredit, language).toHtmlEscaped());
    // One table, so that the columns line up under every heading.
    html += QStringLiteral("<table cellspacing='3' width='100%'>");
    // Starts empty, so the first credit always gets a heading. Because a heading is written at
    // every change of kind, credits of one kind share a heading only when they are adjacent in
    // Credits().
    std::optional<CreditKind> section;
    for (const Credit& c : Credits()) {
        if (c.kind != section) {
            html += QStringLiteral("<tr><td colspan='3'><h3>%1</h3></td></tr>")
                        .arg(QString::fromLatin1(Heading(c.kind)));
            section = c.kind;
        }
        html += QStringLiteral(
            "<tr><td width='30%'><b>%1</b></td><td width='40%'>%2</td><td><i>%3</i></td></tr>")
                    .arg(QString::fromUtf8(c.name).toHtmlEscaped(), QString::fromUtf8(c.use).toHtmlEscaped(),
                        QString::fromUtf8(c.licence).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    // The packs' card art, every source with its licence, as the build recorded it.
    QFile credits(QStringLiteral(":/credits/CREDITS.txt"));
    // If the resource cannot be opened, the card art section is left out without any error.
    if (credits.open(QIODevice::ReadOnly))
        html += QStringLiteral("<h3>Card art</h3><pre style='font-size:small; white-space:pre-wrap'>%1</pre>")
                    .arg(QString::fromUtf8(credits.readAll()).toHtmlEscaped());
    return html;
}

TFormAbout::TFormAbout(const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, AboutPictureNames(), (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kTextHeight, kButtonHeight))
{
    const BodyPlacement& at = placement_;
    setWindowTitle(WordText(W::About, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::About, look.language));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setGeometry(8, at.bodyTop, kWidth - 16, kTextHeight);
    QFont font = look.serif;
    font.setPixelSize(StyleHeight(13, look.serifPercent));
    text_->setFont(font);
    if (frame().purple()) {
        // The credits in the design's gold on its black, the name in the list's yellow.
        text_->setStyleSheet(QStringLiteral("QTextBrowser { background: %1; color: %2; }")
                                 .arg(frame().colours().window.name(), frame().colours().text.name()));
        // Purple designs get yellow for the title; other designs get the declared default colour.
        text_->setHtml(AboutHtml(look.language, QColor(255, 255, 0)));
    } else {
        text_->setHtml(AboutHtml(look.language));
    }
    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry((kWidth - 140) / 2, at.buttonTop, 140, kButtonHeight);
}

// The window lives on the stack. After exec, Show reports whether its design fell back.
bool TFormAbout::Show(QWidget* parent, const DialogLook& look)
{
    TFormAbout window(look, parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
