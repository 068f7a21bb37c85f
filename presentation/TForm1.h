// The main window: start-up, the title screen, the main menu, and the card table with its pop-up menu.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QMenu>
#include <QWidget>

#include "presentation/MenuScreen.h"
#include "presentation/Prompts.h"
#include "presentation/packs/BuiltInImages.h"
#include "presentation/packs/ImageLoader.h"
#include "presentation/packs/PackNotices.h"
#include "presentation/table/TableLook.h"
#include "presentation/table/TableScreen.h"
#include "storage/ProgramFiles.h"
#include "storage/Settings.h"
#include "storage/StartupChecks.h"
#include "words/Words.h"

namespace corvane {

class TForm1 final : public QWidget, private PackNotices {
    Q_OBJECT
public:
    struct Options {
        std::filesystem::path programFolder;
        std::filesystem::path temporaryFolder;
        // Pack search folders; empty: the current folder and its parent.
        std::vector<std::filesystem::path> packFolders;
    };

    TForm1(const Options& options, Prompts& prompts);
    ~TForm1() override;

    // Runs the start-up that needs the window: settings, list checks, language, images, window mode.
    // False when a player list is missing or damaged and the program must end.
    bool StartUp();

    enum class Screen { Title, Menu, Table };
    Screen currentScreen() const { return screen_; }
    void EndTitleScreen();

    MenuScreen& menu() { return *menu_; }
    TableScreen& table() { return *table_; }
    QMenu& popupMenu() { return *popup_; }
    const storage::Settings& settings() const { return settings_; }
    const storage::ProgramFiles& files() const { return files_; }
    void ApplyWindowMode(int mode);

    // The table's pop-up menu commands.
    void GeneralScore();
    bool QuitToMenu(); // asks first; true when the game was left
    void ChangeName();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // PackNotices
    void MissingPack(const QString& fileName) override;
    void MissingImage(const QString& name) override;

    void BuildMenuScreen();
    void RefreshMembers();
    void StartGame(int slot);
    void AfterGame(const GameEnd& end);
    void LeaveGameEarly();
    void ApplyLanguage();
    void ShowWaitNotice(bool on);
    void Help();
    void PaintTitle(QPainter& p);
    QString Text(words::W entry) const;
    QString MemberName() const;
    const std::filesystem::path& CurrentList() const { return files_.ListFor(settings_.networkGame); }

    Options options_;
    Prompts& prompts_;
    storage::ProgramFiles files_;
    storage::Settings settings_;
    storage::StartupChecks checks_;
    words::WordLookup words_;
    ImageTables tables_;
    ImageSettings imageSettings_;
    BuiltInImages builtIn_;
    std::unique_ptr<ImageLoader> loader_;
    TableLook look_;
    MenuScreen* menu_ = nullptr;
    TableScreen* table_ = nullptr;
    QMenu* popup_ = nullptr;
    class QLabel* waitNotice_ = nullptr;
    QAction* genCount_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* changeName_ = nullptr;
    Screen screen_ = Screen::Title;

    // The local player of the running game.
    int slot_ = 6;
    PlayerEntry player_;
    double ratingBefore_ = 0;
};

} // namespace corvane
