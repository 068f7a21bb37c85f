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
constexpr int kHeight = 480;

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

QString AboutHtml(int language)
{
    QString html = QStringLiteral("<h2 style='color:#800000'>%1</h2><p><b>Version %2</b> &mdash; %3</p>")
                       .arg(ToQString(words::Title(words::UsableLanguage(language))).toHtmlEscaped(),
                           QString::fromLatin1(kProgramVersion), WordText(W::AuthorCredit, language).toHtmlEscaped());
    // One table, so that the columns line up under every heading.
    html += QStringLiteral("<table cellspacing='3' width='100%'>");
    std::optional<CreditKind> section;
    for (const Credit& c : Credits()) {
        if (c.kind != section) {
            html += QStringLiteral("<tr><td colspan='3'><h3>%1</h3></td></tr>").arg(QString::fromLatin1(Heading(c.kind)));
            section = c.kind;
        }
        html += QStringLiteral("<tr><td width='30%'><b>%1</b></td><td width='40%'>%2</td><td><i>%3</i></td></tr>")
                    .arg(QString::fromUtf8(c.name).toHtmlEscaped(), QString::fromUtf8(c.use).toHtmlEscaped(),
                        QString::fromUtf8(c.licence).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    // The packs' card art, every source with its licence, as the build recorded it.
    QFile credits(QStringLiteral(":/credits/CREDITS.txt"));
    if (credits.open(QIODevice::ReadOnly))
        html += QStringLiteral("<h3>Card art</h3><pre style='font-size:small'>%1</pre>")
                    .arg(QString::fromUtf8(credits.readAll()).toHtmlEscaped());
    return html;
}

TFormAbout::TFormAbout(const DialogLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(WordText(W::About, look.language));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setGeometry(8, 8, kWidth - 16, kHeight - 66);
    QFont font = look.serif;
    font.setPixelSize(StyleHeight(13, look.serifPercent));
    text_->setFont(font);
    text_->setHtml(AboutHtml(look.language));
    auto* ok = MakeOkButton(this, look, 18);
    ok->setGeometry((kWidth - 140) / 2, kHeight - 50, 140, 40);
}

void TFormAbout::Show(QWidget* parent, const DialogLook& look)
{
    TFormAbout window(look, parent);
    window.exec();
}

} // namespace corvane::windows
