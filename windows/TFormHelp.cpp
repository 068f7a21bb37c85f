/*
 * Shows the help pages from the ":/help/" resources in a QTextBrowser whose own link handling is
 * off, so every clicked link goes through Follow. Pages are looked up by HelpPages, which is given
 * a check for whether a file exists under Root. Open and the Contents button resolve a context to
 * a target, and Go turns that target into a qrc URL and loads it. Back and Forward are enabled
 * from the browser's history after each load and on each history change.
 */
#include "TFormHelp.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "WordText.h"

namespace corvane::windows {

using words::HelpButton;
using words::HelpPages;

namespace {

// The order of the row. buttons_ is filled in this order but read in Button by the enum's value,
// so each HelpButton's number must equal its position here.
constexpr std::array kButtonOrder {
    HelpButton::Back, HelpButton::Forward, HelpButton::Home, HelpButton::Contents, HelpButton::Close};

QUrl UrlOf(const words::HelpTarget& target)
{
    // Root starts with a colon, so the result reads "qrc:/help/" followed by the page path. An
    // empty anchor leaves the URL without a fragment.
    QUrl url(QStringLiteral("qrc") + TFormHelp::Root() + QString::fromStdString(target.path));
    if (!target.anchor.empty()) url.setFragment(QString::fromStdString(target.anchor));
    return url;
}

} // namespace

QString TFormHelp::Root()
{
    return QStringLiteral(":/help/");
}

// language_ holds words::UsableLanguage's answer, and that value is the one passed to HelpPages
// everywhere.
TFormHelp::TFormHelp(int language, const DialogButtons& buttons, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , language_(words::UsableLanguage(language))
    , pages_([](const std::string& path) { return QFile::exists(Root() + QString::fromStdString(path)); })
{
    setObjectName(QStringLiteral("TFormHelp"));
    setWindowTitle(WordText(words::W::Help, language_) + QStringLiteral(" - ")
        + ToQString(words::Title(language_)));
    setModal(false);

    browser_ = new QTextBrowser(this);
    // Link opening is off so that anchorClicked reaches Follow rather than the browser loading
    // links itself.
    browser_->setOpenLinks(false);
    // Relative references inside a page, such as pictures, resolve against the help root.
    browser_->setSearchPaths({Root()});
    QFile style(Root() + QStringLiteral("help.css"));
    // A help.css that cannot be opened leaves the browser's default styling.
    if (style.open(QIODevice::ReadOnly)) browser_->document()->setDefaultStyleSheet(QString::fromUtf8(style.readAll()));
    connect(browser_, &QTextBrowser::anchorClicked, this, &TFormHelp::Follow);
    connect(browser_, &QTextBrowser::historyChanged, this, &TFormHelp::UpdateButtons);

    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < kButtonOrder.size(); ++i) {
        TQelCardsButton* b = MakeDialogButton(ToQString(HelpPages::Caption(kButtonOrder[i], language_)), buttons, this);
        // No button becomes the default, so Enter in the window presses none of them.
        b->setAutoDefault(false);
        b->setMinimumSize(110, 34);
        buttons_[i] = b;
        // The stretch before Close pushes it to the right end of the row.
        if (kButtonOrder[i] == HelpButton::Close) row->addStretch();
        row->addWidget(b);
    }
    connect(Button(HelpButton::Back), &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(Button(HelpButton::Forward), &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(Button(HelpButton::Home), &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(Button(HelpButton::Contents), &QPushButton::clicked, this,
        [this] { Go(pages_.Resolve(language_, words::HelpContext::Contents)); });
    connect(Button(HelpButton::Close), &QPushButton::clicked, this, &QDialog::close);

    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(browser_, 1);
    // Wide enough for the picture of the table.
    resize(920, 680);
    // Sets the history buttons from the browser's state before any page has been loaded.
    UpdateButtons();
}

void TFormHelp::Open(words::HelpContext context)
{
    Go(pages_.Resolve(language_, context));
}

QUrl TFormHelp::Source() const
{
    return browser_->source();
}

TQelCardsButton* TFormHelp::Button(HelpButton which) const
{
    return buttons_[static_cast<std::size_t>(which)];
}

void TFormHelp::Go(const words::HelpTarget& target)
{
    const QUrl url = UrlOf(target);
    if (!opened_) {
        // The first page is home: QTextBrowser's home is the first source it was given.
        opened_ = true;
        browser_->setSource(url);
    } else if (url != browser_->source()) {
        browser_->setSource(url);
    }
    UpdateButtons();
}

void TFormHelp::Follow(const QUrl& link)
{
    const QString scheme = link.scheme();
    // Web and mail links are handed to the desktop's handler and never load in the browser.
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") || scheme == QStringLiteral("mailto")) {
        QDesktopServices::openUrl(link);
        return;
    }
    // Only the last path segment names the page. HelpPages looks it up in the current language, so
    // following a link keeps to the language shown.
    const QString page = link.path().section(QLatin1Char('/'), -1);
    if (page.isEmpty()) {
        // An anchor of the page shown.
        QUrl here = browser_->source();
        here.setFragment(link.fragment());
        browser_->setSource(here);
        return;
    }
    Go(pages_.Page(language_, page.toStdString(), link.fragment().toStdString()));
}

void TFormHelp::UpdateButtons()
{
    Button(HelpButton::Back)->setEnabled(browser_->isBackwardAvailable());
    Button(HelpButton::Forward)->setEnabled(browser_->isForwardAvailable());
}

} // namespace corvane::windows
