/*
 * Builds the world top-ten window, with a combo box of the tables in kWorldTables above a
 * WorldRowsView and an Ok button below. Choose reads the chosen table through the reader callback.
 * It then hands the rows, the player's own place and the language to PlanWorldTopTen, and the view
 * shows the plan that comes back. The constructor selects and shows `first` before it connects the
 * combo box, so the first table is read once rather than a second time through the signal. Show
 * runs the window modally and reports whether the design fell back.
 */
#include "TFormServerRead.h"

#include <QComboBox>

#include "DialogOk.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = WorldRowsView::kWindowWidth;
constexpr int kChoiceHeight = 30;
constexpr int kRowsHeight = WorldRowsView::kTableHeight;
constexpr int kButtonHeight = WorldRowsView::kButtonHeight;

} // namespace

DialogPictureNames WorldTopTenPictureNames()
{
    return {QStringLiteral("TopTen"), QStringLiteral("GFormTopTen"), kBodyHeaderWidth};
}

// The header is centred in the window at (kWidth - kBodyHeaderWidth) / 2. The body is the choice
// row, an 8-pixel gap and the rows table.
TFormServerRead::TFormServerRead(
    const DialogLook& look, WorldTableReader read, WorldTable first, WorldOwnPlace own, QWidget* parent)
    : DesignedDialog(look, WorldTopTenPictureNames(), (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kChoiceHeight + 8 + kRowsHeight, kButtonHeight))
    , language_(look.language)
    , read_(std::move(read))
    , own_(std::move(own))
{
    const BodyPlacement& at = placement_;
    setWindowTitle(WordText(W::OnlineTopTen, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::TopTen, look.language));
    const QFont font = StyleFont(look.serif, 14, look.serifPercent, false);

    tables_ = new QComboBox(this);
    tables_->setObjectName(QStringLiteral("ComboBox1"));
    tables_->setFont(font);
    for (const WorldTable table : kWorldTables) tables_->addItem(WorldTableCaption(table));
    tables_->setGeometry(8, at.bodyTop, kWidth - 16, kChoiceHeight);
    rows_ = new WorldRowsView(font, this);
    rows_->setGeometry(8, at.bodyTop + kChoiceHeight + 8, kWidth - 16, kRowsHeight);

    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry((kWidth - 140) / 2, at.buttonTop, 140, kButtonHeight);

    // The combo index is set from the enum's value, while the handler maps an index back through
    // kWorldTables. The two agree only while the enum values follow that array's order.
    tables_->setCurrentIndex(static_cast<int>(first));
    Choose(first);
    connect(tables_, &QComboBox::currentIndexChanged, this,
        [this](int index) { Choose(kWorldTables[static_cast<std::size_t>(index)]); });
}

void TFormServerRead::Choose(WorldTable table)
{
    // A missing reader gives the same empty result as a failed read. A missing own-place callback
    // gives 0, which marks no row.
    const auto rows = read_ ? read_(table) : std::nullopt;
    rows_->Show(PlanWorldTopTen(table, rows, own_ ? own_(table) : 0, language_));
}

bool TFormServerRead::Show(
    QWidget* parent, const DialogLook& look, WorldTableReader read, WorldOwnPlace own, WorldTable first)
{
    TFormServerRead window(look, std::move(read), first, std::move(own), parent);
    window.exec();
    return window.DesignFellBack();
}

} // namespace corvane::windows
