// The history window ("History of games"): the list of valid history files and the grid of one file's
// games, coloured by their type. What it lists and shows is HistoryPlan's.
#pragma once

#include <filesystem>
#include <optional>

#include "BodyPlacement.h"
#include "DesignedDialog.h"
#include "HistoryPlan.h"

class QComboBox;
class QTableWidget;

namespace corvane::windows {

class TFHistory final : public DesignedDialog {
    Q_OBJECT
public:
    // remembered: the file the user chose at an earlier opening during this run.
    TFHistory(std::filesystem::path folder, std::optional<int> remembered, const DialogLook& look,
        QWidget* parent = nullptr);

    // Opens the window modally; the file chosen when it closes, to be remembered.
    static std::optional<int> Show(QWidget* parent, const std::filesystem::path& folder,
        std::optional<int> remembered, const DialogLook& look);

    std::optional<int> Chosen() const { return chosen_; }
    QComboBox* FileList() const { return files_; }
    QTableWidget* Grid() const { return grid_; }
    const BodyPlacement& placement() const { return placement_; }

private:
    void ShowFile(int number);

    std::filesystem::path folder_;
    std::vector<HistoryFileItem> items_;
    std::optional<int> chosen_;
    BodyPlacement placement_;
    QComboBox* files_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

// The picture names of the history window, for HeaderPicturesFor.
DialogPictureNames HistoryPictureNames();

} // namespace corvane::windows
