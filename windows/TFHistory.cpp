/*
 * Builds the history dialog: a combo box of the folder's history files, and a read-only grid that
 * shows one file's games, one row per game, coloured by the game's type. The constructor fills
 * both, selects the chosen file, and then connects the combo box. Each later pick updates chosen_
 * and reloads the grid through ShowFile. Show runs the dialog modally and returns chosen_, which
 * the caller can pass back as remembered at the next opening.
 */
#include "TFHistory.h"

#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QTableWidget>

#include "DialogOk.h"
#include "TextFit.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kMargin = 8;
constexpr int kGridWidth = 555 + 22; // the columns and the scroll bar
constexpr int kGridHeight = 380;
constexpr int kListHeight = 26;
constexpr int kButtonHeight = 36;
// The grid plus a margin on each side (577 + 16 = 593 pixels), which is also the width used to
// centre the body header in the constructor.
constexpr int kClientWidth = kGridWidth + 2 * kMargin;
const QColor kHeadingBackground(236, 232, 216);
constexpr int kHeadingPadding = 8; // the heading's frame and margins
constexpr int kSmallestHeading = 7; // the longest headings of some languages need it

} // namespace

DialogPictureNames HistoryPictureNames()
{
    return {QStringLiteral("History"), QStringLiteral("GFormHist"), kBodyHeaderWidth};
}

// The header's left offset, (kClientWidth - kBodyHeaderWidth) / 2, centres the body header in the
// client width. The initialisers depend on each other: items_ is listed from folder_, and chosen_
// is picked from items_. The header must therefore keep folder_, items_ and chosen_ declared in
// that order.
TFHistory::TFHistory(
    std::filesystem::path folder, std::optional<int> remembered, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, HistoryPictureNames(), (kClientWidth - kBodyHeaderWidth) / 2, parent)
    , folder_(std::move(folder))
    , items_(ListHistoryFiles(folder_))
    , chosen_(ChosenHistoryFile(items_, remembered))
    , placement_(
          BodyPlacementFor(frame().shown(), kClientWidth, kListHeight + kMargin + kGridHeight, kButtonHeight))
{
    const BodyPlacement& at = placement_;
    setWindowTitle(WordText(W::HistoryOfGames, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::HistoryOfGames, look.language));
    QFont font = look.serif;
    font.setPixelSize(StyleHeight(13, look.serifPercent));

    files_ = new QComboBox(this);
    files_->setObjectName(QStringLiteral("ComboBox1"));
    files_->setGeometry(kMargin, at.bodyTop, 260, kListHeight);
    // With no files, the list shows one disabled placeholder entry that carries no item data.
    if (items_.empty()) {
        files_->addItem(WordText(W::NoHistoryFiles, look.language));
        files_->setEnabled(false);
    }
    // Each entry stores its file number as item data. findData and the change handler use it to
    // map between list rows and files.
    for (const HistoryFileItem& item : items_)
        files_->addItem(item.text, item.number);

    grid_ = new QTableWidget(0, kHistoryColumns, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setGeometry(kMargin, at.bodyTop + kListHeight + kMargin, kGridWidth, kGridHeight);
    grid_->setFont(font);
    // The grid is read-only and selects whole rows, one at a time.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    const W headings[kHistoryColumns] = {W::HistoryTime, W::HistoryDate, W::HistoryPlayer, W::HistoryGames,
        W::HistoryResult, W::HistoryRating, W::HistoryType};
    QStringList labels;
    for (const W h : headings)
        labels << WordText(h, look.language);
    grid_->setHorizontalHeaderLabels(labels);
    // The headings share one font: the size at which the longest of them still fits its column.
    QFont headingFont = grid_->horizontalHeader()->font();
    // Gives the header font an explicit pixel size taken from QFontInfo, so it can be compared
    // with the pixel sizes that FitText returns.
    headingFont.setPixelSize(QFontInfo(headingFont).pixelSize());
    for (int c = 0; c < kHistoryColumns; ++c) {
        grid_->setColumnWidth(c, kHistoryColumnWidths[c]);
        // Each label is fitted into its column width minus kHeadingPadding, 20 pixels high, and
        // never below kSmallestHeading. Only a smaller result replaces headingFont, so fits of 11,
        // 9 and 10 pixels leave 9 pixels for all the headings.
        const QFont fits = FitText(headingFont, labels[c], {kHistoryColumnWidths[c] - kHeadingPadding, 20},
            Wrap::OneLine, kSmallestHeading);
        if (fits.pixelSize() < headingFont.pixelSize()) headingFont = fits;
    }
    // The headings' colour comes from the palette: a style sheet's sections would not take this font.
    QHeaderView* header = grid_->horizontalHeader();
    QPalette headingColours = header->palette();
    headingColours.setColor(QPalette::Button, kHeadingBackground);
    header->setPalette(headingColours);
    header->setFont(headingFont);

    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry(kMargin + kGridWidth - 120, at.buttonTop, 120, kButtonHeight);

    // This runs before the connect below, so setCurrentIndex does not reach the handler, and the
    // file is loaded once, here.
    if (chosen_) {
        files_->setCurrentIndex(files_->findData(*chosen_));
        ShowFile(*chosen_);
    }
    connect(files_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QVariant number = files_->itemData(index);
        // The no-files placeholder has no data and is ignored.
        if (!number.isValid()) return;
        chosen_ = number.toInt();
        ShowFile(*chosen_);
    });
}

// The window lives on the stack. After exec it returns the last file shown, or what
// ChosenHistoryFile picked if the user chose none.
std::optional<int> TFHistory::Show(QWidget* parent, const std::filesystem::path& folder,
    std::optional<int> remembered, const DialogLook& look)
{
    TFHistory window(folder, remembered, look, parent);
    window.exec();
    return window.Chosen();
}

void TFHistory::ShowFile(int number)
{
    // Read afresh each time: the game may have written to it since.
    const std::vector<HistoryRow> rows = HistoryRows(folder_, number);
    // The old items are dropped and the row count is set to this file's, so a shorter file leaves
    // none of the previous file's rows behind.
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QColor colour = HistoryRowColour(rows[r].type);
        for (int c = 0; c < kHistoryColumns; ++c) {
            // Column 2 is HistoryPlayer in the headings order.
            const bool player = c == 2;
            // The player is written from two pixels in; the other cells are centred as they stand.
            auto* item = new QTableWidgetItem(
                player ? QStringLiteral(" ") + rows[r].cells[c].trimmed() : rows[r].cells[c].trimmed());
            item->setTextAlignment(player ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // An invalid colour from HistoryRowColour leaves the default foreground.
            if (colour.isValid()) item->setForeground(colour);
            grid_->setItem(r, c, item);
        }
    }
    // A single game is not highlighted.
    if (rows.size() > 1)
        grid_->selectRow(0);
    else
        grid_->clearSelection();
}

} // namespace corvane::windows
