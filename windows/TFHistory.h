// The history window ("History of games"): the list of valid history files and the grid of one file's
// games, coloured by their type. What it lists and shows is HistoryPlan's.
#pragma once

#include <filesystem>
#include <optional>

#include <QDialog>

#include "DialogLook.h"
#include "HistoryPlan.h"

class QComboBox;
class QTableWidget;

namespace corvane::windows {

class TFHistory final : public QDialog {
    Q_OBJECT
public:
    // remembered: the file the user chose at an earlier opening during this run.
    TFHistory(std::filesystem::path folder, std::optional<int> remembered, const DialogLook& look,
        QWidget* parent = nullptr);

    // Opens the window modally; the file chosen when it closes, to be remembered.
    static std::optional<int> Show(
        QWidget* parent, const std::filesystem::path& folder, std::optional<int> remembered, const DialogLook& look);

    std::optional<int> Chosen() const { return chosen_; }
    QComboBox* FileList() const { return files_; }
    QTableWidget* Grid() const { return grid_; }

private:
    void ShowFile(int number);

    std::filesystem::path folder_;
    std::vector<HistoryFileItem> items_;
    std::optional<int> chosen_;
    QComboBox* files_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

} // namespace corvane::windows
