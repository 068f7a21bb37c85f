/*
 * Builds the plain-text credits. Every face deck and every real back is gathered under the SVG
 * file it comes from, keyed by file path. One block is then written per file, followed by a fixed
 * statement of the self-drawn art with the numbers of the decks that have no SVG filled in.
 * Because std::map sorts its keys, the blocks appear in file-path order.
 */
#include "tools/deckpack/Credits.h"

#include "presentation/packs/BackNames.h"
#include "presentation/packs/FaceNames.h"
#include "tools/deckpack/BackArt.h"
#include "tools/deckpack/DeckCatalogue.h"

#include <QFileInfo>
#include <QStringList>
#include <map>

namespace deckart {

namespace {

struct Use {
    SvgSource source;
    // The accumulated descriptions of every deck and back drawn from this file, later joined with
    // commas.
    QStringList where;
};

} // namespace

QString CreditsText()
{
    // One entry per SVG file, listing every deck and back made from it.
    std::map<QString, Use> uses;
    for (const DeckEntry& entry : Decks()) {
        if (!entry.svg) continue;
        // operator[] creates an empty Use the first time a file is seen. Later decks from the same
        // file assign source again and append to where.
        Use& use = uses[entry.svg->file];
        use.source = *entry.svg;
        use.where << QStringLiteral("face deck %1 (%2)").arg(entry.deck).arg(corvane::DeckCode(entry.deck));
    }
    QStringList drawnDecks;
    for (const DeckEntry& entry : Decks())
        if (!entry.svg) drawnDecks << QString::number(entry.deck);
    // Set 0 is not scanned; only sets 1 up to kBackSetCount − 1 contribute backs.
    for (int set = 1; set < corvane::kBackSetCount; ++set) {
        for (int back = 1; back <= corvane::BackCount(set); ++back) {
            const QString file = RealBackFile(set, back);
            if (file.isEmpty()) continue;
            Use& use = uses[file];
            // An empty file field means no face deck uses this SVG. The source is then inferred
            // from the path: files under /usr/share/carddecks/ get the KDE package, licence and
            // authors, and any other path gets the GNOME ones.
            if (use.source.file.isEmpty()) {
                // A deck used only for its back.
                const bool kde = file.startsWith(QStringLiteral("/usr/share/carddecks/"));
                use.source = {file, QFileInfo(file).completeBaseName(),
                    kde ? QStringLiteral("kdegames-card-data-kf5") : QStringLiteral("gnome-cards-data"),
                    kde ? QStringLiteral("GPL-2+") : QStringLiteral("GPL-3+"),
                    kde ? QStringLiteral("the KDE project's card deck artists")
                        : QStringLiteral("the card theme artists of the GNOME solitaire games")};
            }
            use.where << QStringLiteral("back %1 of back set %2 (%3)").arg(back).arg(set).arg(corvane::BackSetCode(set));
        }
    }
    QString text;
    text += QStringLiteral(
        "Card art in the packs QelCards06A.dll, QelCards06B.dll, QelCards06C.dll and QelBackG03.dll\n"
        "\n"
        "Free SVG card decks shipped by Debian, rendered at build time by corvane-deck-art:\n"
        "\n");
    for (const auto& [file, use] : uses) {
        text += QStringLiteral("%1\n").arg(use.source.title);
        text += QStringLiteral("  file: %1 (Debian package %2)\n").arg(file, use.source.package);
        text += QStringLiteral("  licence: %1\n").arg(use.source.licence);
        text += QStringLiteral("  authors: %1\n").arg(use.source.authors);
        // Face decks are listed before backs, because the face loop runs first.
        text += QStringLiteral("  used for: %1\n\n").arg(use.where.join(QStringLiteral(", ")));
    }
    // The %1 is filled with the deck numbers that have no SVG; if every deck has one, it becomes
    // an empty string.
    text += QStringLiteral(
        "The full copyright statements are in /usr/share/doc/kdegames-card-data-kf5/copyright and\n"
        "/usr/share/doc/gnome-cards-data/copyright.\n"
        "\n"
        "Drawn by the project itself (corvane-deck-art), under the game's own licence:\n"
        "  face decks %1; the trump marks of every deck;\n"
        "  back sets 3-10 and 12; the narrow decks' built-in-style backs (the game's built-in backs);\n"
        "  the ten backgrounds in their seven colours.\n"
        "Letters and signs in the drawn decks are set in the DejaVu fonts (Bitstream Vera licence),\n"
        "the Liberation fonts (SIL Open Font License), Comic Neue (SIL Open Font License) and\n"
        "WenQuanYi Micro Hei (Apache-2.0 or GPL-3 with the font exception).\n")
                .arg(drawnDecks.join(QStringLiteral(", ")));
    return text;
}

} // namespace deckart
