/*
 * Builds the fixed table of 47 deck entries that the rest of the tool looks up by deck number.
 * Each entry either points at an installed SVG deck, with its title, package, licence and authors,
 * or carries no file and is drawn from a DeckStyle alone. Small helpers build the file paths and
 * fill in defaults, and one function per drawn look returns a finished DeckStyle. Build puts the
 * entries in order. Decks builds that list once and keeps it, and DeckAt maps a 1-based deck
 * number to its entry.
 */
#include "tools/deckpack/DeckCatalogue.h"

#include <stdexcept>

namespace deckart {

namespace {

// Defaults shared by every entry that the Kde and Gnome helpers below build; an entry overrides
// them only where its call passes its own licence or authors.
const QString kKdePackage = QStringLiteral("kdegames-card-data-kf5");
const QString kGnomePackage = QStringLiteral("gnome-cards-data");
const QString kKdeAuthors = QStringLiteral("the KDE project's card deck artists");
const QString kGnomeAuthors = QStringLiteral("the card theme artists of the GNOME solitaire games");

// Joins the fixed base folder, the deck's own folder and the file name. For example,
// Kde("svg-dondorf", "dondorf.svgz", "Dondorf") gives
// "/usr/share/carddecks/svg-dondorf/dondorf.svgz" with licence "GPL-2+" and the default authors.
SvgSource Kde(const QString& folder, const QString& file, const QString& title, const QString& licence = "GPL-2+",
    const QString& authors = kKdeAuthors)
{
    return {QStringLiteral("/usr/share/carddecks/") + folder + '/' + file, title, kKdePackage, licence, authors};
}

// Unlike Kde, this path has no per-deck folder and the licence is always "GPL-3+"; a caller can
// override only the authors.
SvgSource Gnome(const QString& file, const QString& title, const QString& authors = kGnomeAuthors)
{
    return {QStringLiteral("/usr/share/aisleriot/cards/") + file, title, kGnomePackage, QStringLiteral("GPL-3+"),
        authors};
}

// Lets the style tables below be written as plain RGB triples.
QColor Rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Red and black, for the trump marks of real French-suited decks.
DeckStyle Classic()
{
    DeckStyle s;
    s.paper = Rgb(253, 252, 248);
    // The inks go in the DeckStyle suit order (hearts, diamonds, clubs, spades), so the two reds
    // come first. Fields not set here keep the DeckStyle defaults: Line border, Figure court,
    // Plain ace and French signs.
    s.inks = {Rgb(200, 20, 30), Rgb(200, 20, 30), Rgb(20, 20, 20), Rgb(20, 20, 20)};
    s.frame = Rgb(180, 140, 40);
    s.accent = Rgb(200, 160, 40);
    s.accent2 = Rgb(180, 30, 40);
    return s;
}

// Starts from Classic, so frame and accents stay the same, and replaces only the suit signs and
// the four inks. Real decks with German or Swiss suits use it so their trump marks match the
// pictures.
DeckStyle Signs(SuitSigns signs, std::array<QColor, 4> inks)
{
    DeckStyle s = Classic();
    s.signs = signs;
    s.inks = inks;
    return s;
}

// A real deck that passes no style gets Classic, which is where its trump-mark signs and inks come
// from.
DeckEntry Real(int deck, SvgSource source, DeckStyle style = Classic())
{
    return {deck, std::move(source), std::move(style)};
}

// An empty svg is what marks an entry as drawn by the generator rather than taken from a file.
DeckEntry Drawn(int deck, DeckStyle style)
{
    return {deck, std::nullopt, std::move(style)};
}

DeckStyle Medieval()
{
    // Drawn styles start from a default DeckStyle and set nearly every field. Crown, ClassicalTwo,
    // Hearts and Soviet instead start from Classic and change only a few.
    DeckStyle s;
    s.paper = Rgb(244, 232, 200);
    s.inks = {Rgb(150, 30, 20), Rgb(150, 30, 20), Rgb(50, 35, 20), Rgb(50, 35, 20)};
    s.frame = Rgb(120, 80, 30);
    s.accent = Rgb(140, 30, 30);
    s.accent2 = Rgb(40, 80, 55);
    s.border = Border::Double;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Wreath;
    s.indexFamily = QStringLiteral("DejaVu Serif");
    s.robePattern = 3;
    return s;
}

DeckStyle Celtic()
{
    DeckStyle s;
    s.paper = Rgb(236, 244, 232);
    s.inks = {Rgb(170, 30, 40), Rgb(170, 30, 40), Rgb(20, 70, 40), Rgb(20, 70, 40)};
    s.frame = Rgb(30, 90, 60);
    s.accent = Rgb(190, 150, 50);
    s.accent2 = Rgb(30, 90, 60);
    s.border = Border::Band;
    s.court = CourtKind::Monogram;
    s.ace = AceKind::Ring;
    s.indexFamily = QStringLiteral("Liberation Serif");
    s.indexItalic = true;
    return s;
}

DeckStyle Crown()
{
    DeckStyle s = Classic();
    s.border = Border::None;
    s.court = CourtKind::Emblem;
    s.indexFamily = QStringLiteral("Liberation Serif");
    // Emblem courts write CourtGlyph under the emblem, so these words appear in full in place of
    // the corner letters J, Q and K.
    s.glyphs = {"JACK", "QUEEN", "KING"};
    return s;
}

DeckStyle NativeAmerican()
{
    DeckStyle s;
    s.paper = Rgb(240, 226, 196);
    s.inks = {Rgb(176, 70, 40), Rgb(205, 120, 30), Rgb(20, 120, 120), Rgb(45, 35, 30)};
    s.frame = Rgb(120, 60, 30);
    s.accent = Rgb(200, 120, 40);
    s.accent2 = Rgb(20, 130, 130);
    s.border = Border::Corners;
    s.court = CourtKind::Emblem;
    s.ace = AceKind::Rays;
    s.indexFamily = QStringLiteral("DejaVu Sans Condensed");
    s.glyphs = {QString::fromUtf8("\u2022 J \u2022"), QString::fromUtf8("\u2022 Q \u2022"),
        QString::fromUtf8("\u2022 K \u2022")};
    return s;
}

DeckStyle Roses()
{
    DeckStyle s;
    s.paper = Rgb(252, 246, 236);
    s.inks = {Rgb(190, 40, 80), Rgb(190, 40, 80), Rgb(30, 80, 50), Rgb(30, 80, 50)};
    s.frame = Rgb(190, 120, 140);
    s.accent = Rgb(200, 90, 120);
    s.accent2 = Rgb(90, 140, 90);
    s.border = Border::Corners;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Wreath;
    s.indexFamily = QStringLiteral("Liberation Serif");
    s.indexItalic = true;
    s.robePattern = 2;
    return s;
}

DeckStyle FourReigns()
{
    DeckStyle s;
    s.paper = Rgb(252, 252, 250);
    s.inks = {Rgb(190, 20, 30), Rgb(190, 20, 30), Rgb(15, 15, 30), Rgb(15, 15, 30)};
    s.frame = Rgb(30, 50, 130);
    s.accent = Rgb(30, 50, 130);
    s.accent2 = Rgb(170, 30, 40);
    s.border = Border::Double;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Ring;
    s.indexFamily = QStringLiteral("DejaVu Serif Condensed");
    s.robePattern = 1;
    return s;
}

DeckStyle LargePrint()
{
    DeckStyle s;
    s.paper = Rgb(255, 255, 255);
    s.inks = {Rgb(220, 0, 0), Rgb(220, 0, 0), Rgb(0, 0, 0), Rgb(0, 0, 0)};
    s.frame = Rgb(60, 60, 60);
    s.accent = Rgb(230, 180, 0);
    s.accent2 = Rgb(120, 120, 120);
    s.border = Border::None;
    s.court = CourtKind::Monogram;
    s.ace = AceKind::Plain;
    // This is multiplied by 1.3 on small cards, giving 1.45 on large cards and 1.885 on small
    // ones. Both values are above DrawPips' 1.4 limit, so this deck's nines and tens always get
    // their pips pushed inward and shrunk.
    s.indexScale = 1.45;
    return s;
}

DeckStyle ClassicalTwo()
{
    DeckStyle s = Classic();
    s.frame = Rgb(220, 170, 30);
    s.accent = Rgb(200, 30, 40);
    s.accent2 = Rgb(30, 60, 160);
    s.border = Border::None;
    s.court = CourtKind::Figure;
    return s;
}

DeckStyle Hearts()
{
    DeckStyle s = Classic();
    s.frame = Rgb(200, 80, 120);
    s.accent = Rgb(220, 110, 150);
    s.accent2 = Rgb(250, 222, 230);
    s.border = Border::Corners;
    s.court = CourtKind::Chess;
    return s;
}

DeckStyle Doods()
{
    DeckStyle s;
    s.paper = Rgb(255, 255, 252);
    s.inks = {Rgb(230, 60, 90), Rgb(240, 140, 0), Rgb(40, 150, 60), Rgb(50, 70, 180)};
    s.frame = Rgb(50, 70, 180);
    s.accent = Rgb(250, 200, 30);
    s.accent2 = Rgb(120, 200, 230);
    s.border = Border::Line;
    s.court = CourtKind::Monogram;
    s.ace = AceKind::Star;
    s.indexFamily = QStringLiteral("Comic Neue");
    return s;
}

DeckStyle Soviet()
{
    DeckStyle s = Classic();
    s.frame = Rgb(30, 30, 30);
    s.accent = Rgb(200, 20, 20);
    s.accent2 = Rgb(35, 35, 35);
    s.border = Border::None;
    s.court = CourtKind::Blocks;
    s.ace = AceKind::Star;
    // The letters run from nine to ace, and GeneratedDeck indexes them by rank minus one. A style
    // that replaces them must therefore keep all six slots in that order.
    s.letters = {"9", "10", QString::fromUtf8("\u0412"), QString::fromUtf8("\u0414"), QString::fromUtf8("\u041a"),
        QString::fromUtf8("\u0422")};
    return s;
}

DeckStyle Palekh()
{
    DeckStyle s;
    s.paper = Rgb(22, 18, 18);
    s.inks = {Rgb(226, 70, 45), Rgb(226, 70, 45), Rgb(225, 185, 90), Rgb(225, 185, 90)};
    s.frame = Rgb(205, 165, 70);
    s.accent = Rgb(180, 35, 35);
    s.accent2 = Rgb(40, 110, 70);
    s.border = Border::Double;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Wreath;
    s.indexFamily = QStringLiteral("DejaVu Serif");
    // Builds a whole Soviet style only to copy its six corner letters, so both decks show the same
    // indices.
    s.letters = Soviet().letters;
    s.robePattern = 3;
    return s;
}

DeckStyle SpanishSuits()
{
    DeckStyle s;
    s.paper = Rgb(252, 250, 244);
    s.inks = {Rgb(190, 40, 30), Rgb(200, 150, 20), Rgb(40, 110, 40), Rgb(30, 70, 160)};
    s.frame = Rgb(150, 40, 40);
    s.accent = Rgb(200, 150, 20);
    s.accent2 = Rgb(30, 70, 160);
    s.border = Border::Line;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Ring;
    s.signs = SuitSigns::Spanish;
    s.indexFamily = QStringLiteral("DejaVu Serif Condensed");
    // Spanish suit signs with their own corner letters. The six slots keep the nine-to-ace order
    // that the renderer relies on.
    s.letters = {"9", "10", "S", "C", "R", "1"};
    s.robePattern = 1;
    return s;
}

DeckStyle ArtDeco()
{
    DeckStyle s;
    s.paper = Rgb(250, 247, 238);
    s.inks = {Rgb(180, 20, 40), Rgb(180, 20, 40), Rgb(15, 15, 15), Rgb(15, 15, 15)};
    s.frame = Rgb(170, 130, 40);
    s.accent = Rgb(170, 130, 40);
    s.accent2 = Rgb(15, 15, 15);
    s.border = Border::Band;
    s.court = CourtKind::Monogram;
    s.ace = AceKind::Rays;
    s.indexFamily = QStringLiteral("DejaVu Sans Condensed");
    return s;
}

DeckStyle Pastel()
{
    DeckStyle s;
    s.paper = Rgb(248, 250, 255);
    s.inks = {Rgb(220, 90, 110), Rgb(235, 140, 70), Rgb(70, 150, 120), Rgb(90, 90, 160)};
    s.frame = Rgb(150, 170, 210);
    s.accent = Rgb(235, 190, 90);
    s.accent2 = Rgb(150, 170, 210);
    s.border = Border::Line;
    s.court = CourtKind::Emblem;
    s.ace = AceKind::Ring;
    s.indexFamily = QStringLiteral("Liberation Sans");
    s.indexBold = false;
    // An Emblem court, so these words are printed in the band below each court's emblem in place
    // of the corner letters.
    s.glyphs = {"Jota", "Reina", "Rey"};
    return s;
}

DeckStyle FourColour()
{
    DeckStyle s;
    s.paper = Rgb(255, 255, 255);
    s.inks = {Rgb(220, 0, 30), Rgb(0, 90, 200), Rgb(0, 140, 60), Rgb(0, 0, 0)};
    s.frame = Rgb(0, 0, 0);
    s.accent = Rgb(0, 90, 200);
    s.accent2 = Rgb(0, 140, 60);
    s.border = Border::None;
    s.court = CourtKind::Blocks;
    s.ace = AceKind::Plain;
    s.indexFamily = QStringLiteral("Liberation Sans");
    return s;
}

DeckStyle Chinese()
{
    DeckStyle s;
    s.paper = Rgb(255, 250, 240);
    s.inks = {Rgb(200, 20, 20), Rgb(200, 20, 20), Rgb(20, 20, 20), Rgb(20, 20, 20)};
    s.frame = Rgb(200, 150, 40);
    s.accent = Rgb(190, 20, 20);
    s.accent2 = Rgb(200, 150, 40);
    s.border = Border::Line;
    s.court = CourtKind::Glyph;
    s.ace = AceKind::Rays;
    s.glyphs = {QString::fromUtf8("\u4f8d"), QString::fromUtf8("\u540e"), QString::fromUtf8("\u738b")};
    return s;
}

DeckStyle Czech()
{
    DeckStyle s;
    s.paper = Rgb(250, 248, 240);
    s.inks = {Rgb(200, 30, 30), Rgb(205, 140, 20), Rgb(120, 70, 30), Rgb(40, 120, 40)};
    s.frame = Rgb(90, 60, 30);
    s.accent = Rgb(40, 100, 50);
    s.accent2 = Rgb(180, 40, 40);
    s.border = Border::Double;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Plain;
    s.signs = SuitSigns::German;
    s.indexFamily = QStringLiteral("DejaVu Sans");
    // German suit signs, with letters again in nine-to-ace order. The pattern value 2 puts dots on
    // the drawn figures' robes.
    s.letters = {"9", "10", "S", "Sv", "K", "E"};
    s.robePattern = 2;
    return s;
}

// Four colours and German corner letters, as skat tournaments play.
DeckStyle Tournament(std::array<QColor, 4> inks)
{
    DeckStyle s;
    s.paper = Rgb(255, 255, 255);
    s.inks = inks;
    s.frame = Rgb(60, 60, 60);
    s.accent = Rgb(30, 140, 60);
    s.accent2 = Rgb(225, 160, 0);
    s.border = Border::None;
    s.court = CourtKind::Figure;
    s.ace = AceKind::Rays;
    s.indexFamily = QStringLiteral("DejaVu Sans Condensed");
    s.letters = {"9", "10", "B", "D", "K", "A"};
    s.robePattern = 0;
    return s;
}

// Each entry must sit at position deck minus one, because DeckAt indexes the vector and never
// reads the deck field. An entry added out of order, or a number skipped, would make DeckAt return
// the wrong deck.
std::vector<DeckEntry> Build()
{
    // Local ink sets for the German-suited XSkat deck and the tournament deck. They are passed by
    // value into Signs and Tournament.
    const std::array<QColor, 4> german {Rgb(200, 30, 30), Rgb(220, 160, 20), Rgb(120, 70, 30), Rgb(40, 130, 40)};
    const std::array<QColor, 4> tournament {Rgb(200, 20, 30), Rgb(225, 160, 0), Rgb(20, 20, 20), Rgb(30, 140, 60)};
    return {
        Drawn(1, Medieval()),
        Real(2, Gnome("anglo_modern.svgz", "Anglo Modern")),
        Real(3, Kde("svg-ancient-egyptians", "Ancient_Egyptians.svgz", "Ancient Egyptians")),
        Real(4, Kde("svg-nicu-ornamental", "ornamental.svgz", "Nicu Ornamental", "GPL-2+", "Nicu Buculei")),
        Drawn(5, Celtic()),
        Real(6, Gnome("guyenne-classic.svgz", "Guyenne Classic")),
        Drawn(7, Crown()),
        Real(8, Gnome("anglo.svgz", "Anglo")),
        Real(9, Kde("svg-dondorf", "dondorf.svgz", "Dondorf")),
        Real(10, Gnome("berlin.svgz", "Berlin")),
        Drawn(11, NativeAmerican()),
        Drawn(12, Roses()),
        Real(13, Kde("svg-gm-paris", "paris.svgz", "Paris")),
        Real(14, Kde("svg-jolly-royal", "jolly-royal.svgz", "Jolly Royal")),
        Real(15, Kde("svg-oxygen-air", "oxygen-air.svgz", "Oxygen Air", "GPL-2+", "Eugene Trounev")),
        Real(16, Gnome("neoclassical.svgz", "Neoclassical")),
        Drawn(17, FourReigns()),
        Drawn(18, LargePrint()),
        Drawn(19, ClassicalTwo()),
        Drawn(20, Hearts()),
        Real(21, Kde("svg-standard", "standard.svgz", "Standard")),
        Real(22, Gnome("rheinland.svgz", "Rheinland")),
        Real(23, Gnome("tarocco.svgz", "Tarocco")),
        Drawn(24, Doods()),
        Real(25, Gnome("lattmann.svgz", "Lattmann")),
        Real(26, Kde("svg-oxygen", "oxygen.svgz", "Oxygen")),
        Drawn(27, Soviet()),
        Real(28, Gnome("plastic.svgz", "Plastic")),
        Real(29, Kde("svg-xskat-german", "german.svgz", "XSkat German", "GPL-2+", "Gunter Gerhardt (XSkat)"),
            Signs(SuitSigns::German, german)),
        Drawn(30, Tournament(tournament)),
        Real(31, Kde("svg-xskat-french", "french.svgz", "XSkat French", "GPL-2+", "Gunter Gerhardt (XSkat)")),
        Drawn(32, Palekh()),
        Real(33, Kde("svg-oxygen-white", "oxygen-white.svgz", "Oxygen White")),
        Real(34, Gnome("swiss-xvii.svgz", "Swiss XVII"),
            Signs(SuitSigns::Swiss, {Rgb(200, 40, 40), Rgb(220, 160, 20), Rgb(120, 70, 30), Rgb(40, 40, 40)})),
        Real(35, Gnome("tango.svgz", "Tango")),
        Real(36, Gnome(QString::fromUtf8("\u0410\u0442\u043b\u0430\u0441\u043d\u044b\u0435.svgz"),
            QString::fromUtf8("\u0410\u0442\u043b\u0430\u0441\u043d\u044b\u0435 (Atlasnye, Russian indices)"))),
        Real(37, Gnome("slavic_costumes.svgz", "Slavic Costumes")),
        Real(38, Gnome("orell.svgz", "Orell")),
        Real(39, Kde("svg-penguins", "penguins.svgz", "Penguins", "GPL-3+",
            "DJ Delorie, Markus F.X.J. Oberhumer, Matthew Woehlke; original Tux artwork created by Larry Ewing, "
            "Simon Budig and Anja Gerwinski")),
        Real(40, Gnome("ancient_french.svgz", "Ancient French", "David Bellot, Tony 52, Vincent Bermel")),
        Drawn(41, SpanishSuits()),
        Drawn(42, ArtDeco()),
        Drawn(43, Pastel()),
        Drawn(44, FourColour()),
        Drawn(45, Chinese()),
        Real(46, Kde("svg-tigullio-international", "tigullio-international.svgz", "Tigullio International",
            "LGPL-2+", "Luciano Montanaro")),
        Drawn(47, Czech()),
    };
}

} // namespace

// The function-local static is built by the first call and kept until the program ends; C++ runs
// that initialisation only once, even if several threads call at the same time. Every later call
// returns a reference to that same vector.
const std::vector<DeckEntry>& Decks()
{
    static const std::vector<DeckEntry> decks = Build();
    return decks;
}

// Deck numbers are 1-based. DeckAt(1) returns element 0 (the Medieval drawn deck) and DeckAt(47)
// returns element 46. Zero, negative numbers and anything above the list size throw
// std::out_of_range instead of reading past the vector.
const DeckEntry& DeckAt(int deck)
{
    if (deck < 1 || deck > int(Decks().size())) throw std::out_of_range("no such deck");
    return Decks()[deck - 1];
}

} // namespace deckart
