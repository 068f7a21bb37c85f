// The world top-ten window: the five tables of the club, one at a time, each read when it is chosen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "WorldRowsView.h"

class QComboBox;

namespace corvane::windows {

// Reads a table's rows; none when the read failed.
using WorldTableReader = std::function<std::optional<std::vector<WorldRow>>(WorldTable)>;
// The player's own place in a table as the last read found it; 0 none.
using WorldOwnPlace = std::function<int(WorldTable)>;

class TFormServerRead final : public DesignedDialog {
    Q_OBJECT
public:
    TFormServerRead(const DialogLook& look, WorldTableReader read, WorldTable first, WorldOwnPlace own = {},
        QWidget* parent = nullptr);

    // Opens the window modally on `first`; true when its design needed the missing graphics pack.
    static bool Show(QWidget* parent, const DialogLook& look, WorldTableReader read, WorldOwnPlace own,
        WorldTable first = WorldTable::WindowsCycle);

    void Choose(WorldTable table);
    WorldRowsView* Rows() const { return rows_; }
    QComboBox* Tables() const { return tables_; }

private:
    BodyPlacement placement_;
    int language_ = 0;
    WorldTableReader read_;
    WorldOwnPlace own_;
    QComboBox* tables_ = nullptr;
    WorldRowsView* rows_ = nullptr;
};

// The picture names of the world top-ten windows, for HeaderPicturesFor.
DialogPictureNames WorldTopTenPictureNames();

} // namespace corvane::windows
