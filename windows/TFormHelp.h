// The help for players: the pages of the chosen language (English where it has none) in a browser
// with back, forward, home and contents. It stays open beside the game.
#pragma once

#include <array>

#include <QDialog>
#include <QUrl>

#include "windows/DialogButtons.h"
#include "words/HelpPages.h"

class QTextBrowser;

namespace corvane::windows {

class TFormHelp final : public QDialog {
    Q_OBJECT
public:
    // The pages are read from ":/help/<language folder>/".
    TFormHelp(int language, const DialogButtons& buttons, QWidget* parent = nullptr);

    // Shows the context's page at its anchor; the first page opened is the home page.
    void Open(words::HelpContext context);
    int language() const { return language_; }

    QTextBrowser* Browser() const { return browser_; }
    QUrl Source() const;
    TQelCardsButton* Button(words::HelpButton which) const;

    // The resource folder of the pages.
    static QString Root();

private:
    void Go(const words::HelpTarget& target);
    // A link of a page: another page by name in this language, an anchor, or a web address.
    void Follow(const QUrl& link);
    void UpdateButtons();

    int language_;
    words::HelpPages pages_;
    QTextBrowser* browser_ = nullptr;
    std::array<TQelCardsButton*, 5> buttons_ {};
    bool opened_ = false;
};

} // namespace corvane::windows
