// The options window: nine pages of controls, each writing its setting at once and asking the main
// window for its effect through OptionsEffects. The rules sit in OptionsRules.
#pragma once

#include <array>

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "DialogLook.h"
#include "OptionsEffects.h"
#include "OptionsRules.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace corvane {
class CursorAnimator;
}

namespace corvane::windows {

class AidsOptionsBox;
class DialogHeader;

class TFormOptions final : public QDialog {
    Q_OBJECT
public:
    // page: the page to open on, 0-8. look gives the fonts and the graphics pack's pictures; design,
    // language and buttons are read from the settings, as they change while the window is open.
    TFormOptions(OptionsEffects& effects, const DialogLook& look, int page, QWidget* parent = nullptr);
    ~TFormOptions() override;

    // Opens the window modally and remembers the page it was closed on.
    static void Open(QWidget* parent, OptionsEffects& effects, const DialogLook& look, RememberedPage& page);

    int Page() const;
    DialogDesign ShownDesign() const { return shown_; }
    QTabWidget* PageControl1() const { return pages_; }
    AidsOptionsBox* AidsOptions() const { return aids_; }
    TQelCardsButton* Button1() const { return ok_; }
    DialogHeader* Image0() const { return header_; }
    QLabel* Image1() const { return image1_; }
    QProgressBar* Progress() const { return progress_; }
    // The buttons of packs 1-9 on the packs page.
    TQelCardsButton* DownloadButton(int pack) const { return packButtons_.at(pack - 1); }
    bool Downloading() const { return downloading_; }

    // Every caption and list item from the word tables; a language change while the window is open
    // gives the game page's box its other caption.
    enum class Moment { Opening, LanguageChanged };
    void ApplyLanguage(Moment moment);

public Q_SLOTS:
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    storage::Settings& S() { return effects_.Settings(); }
    DialogLook Look();
    void BuildGeneral(QWidget* page);
    void BuildCards(QWidget* page);
    void BuildDecks(QWidget* page);
    void BuildGame(QWidget* page);
    void BuildFonts(QWidget* page);
    void BuildBackground(QWidget* page);
    void BuildSaveGames(QWidget* page);
    void BuildPacks(QWidget* page);
    void BuildDesign(QWidget* page);
    TQelCardsButton* PackButton(int pack, const QString& name, QWidget* page);

    // Every control from the settings record, with signals held.
    void ShowSettings();
    void ApplyDesign();
    void ApplyButtonStyle();
    void ApplyCursor();
    void ShowModification();
    void ShowSample();
    void ShowFontStyle();
    void ShowSalute();
    void ShowDesignLists();
    void EnableBackgroundLists();
    void EvaluateDownloads();
    void StartDownload(int pack);
    bool GraphicsPackLoads() const;
    void DesignsChosen(const Designs& designs);

    void ChooseFaceDeck(int index);
    void ChooseBackSet(int index);
    void ChooseBackground();
    void Timer48Timer();

    OptionsEffects& effects_;
    DialogLook look_;
    DialogDesign shown_ = DialogDesign::Aristocratic;
    QImage background_; // design 4's window picture
    QImage overlay_;
    QImage icon_;
    QTimer timer48_;
    int iconFrame_ = 0;
    bool downloading_ = false;

    DialogHeader* header_ = nullptr;
    QLabel* flag_ = nullptr;
    QTabWidget* pages_ = nullptr;
    TQelCardsButton* ok_ = nullptr;
    QProgressBar* progress_ = nullptr;
    CursorAnimator* cursor_ = nullptr;

    // General
    QGroupBox* groupBox1_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* music_ = nullptr;
    QCheckBox* animation_ = nullptr;
    QCheckBox* fly_ = nullptr;
    QCheckBox* cursorBox_ = nullptr;
    QCheckBox* newButtons_ = nullptr;
    TQelCardsButton* speed_ = nullptr;
    TQelCardsButton* passport_ = nullptr;
    QCheckBox* network_ = nullptr;
    QComboBox* windowSize_ = nullptr;
    QComboBox* language_ = nullptr;
    // Cards and decks
    QComboBox* faceDeck_ = nullptr;
    QLabel* image1_ = nullptr;
    QComboBox* backSet_ = nullptr;
    QGroupBox* modification_ = nullptr;
    std::array<QRadioButton*, 3> modificationItems_ {};
    // Game
    QGroupBox* groupBox2_ = nullptr;
    QCheckBox* openCards_ = nullptr;
    AidsOptionsBox* aids_ = nullptr; // the computer players and the aids
    // Fonts
    QComboBox* fontStyle_ = nullptr;
    QFontComboBox* fontName_ = nullptr;
    QSpinBox* fontPercent_ = nullptr;
    QLabel* label2_ = nullptr;
    TQelCardsButton* defaultFonts_ = nullptr;
    QLabel* label1_ = nullptr;
    // Background
    QGroupBox* groupBoxBG_ = nullptr;
    QComboBox* picture_ = nullptr;
    QComboBox* variant_ = nullptr;
    // Save games
    QGroupBox* groupBoxSG_ = nullptr;
    QCheckBox* saveGif_ = nullptr;
    QComboBox* captureArea_ = nullptr;
    QLabel* labelSG1_ = nullptr;
    QSpinBox* frameDelay_ = nullptr;
    // Packs
    std::array<TQelCardsButton*, 9> packButtons_ {};
    std::vector<std::pair<TQelCardsButton*, int>> downloadButtons_; // every download button and its pack
    QGroupBox* radioSource_ = nullptr;
    QRadioButton* fromServer_ = nullptr;
    QRadioButton* fromDisk_ = nullptr;
    // Design
    std::array<QGroupBox*, 4> designGroups_ {};
    QComboBox* menuDesign_ = nullptr;
    QComboBox* tableDesign_ = nullptr;
    QComboBox* dialogDesign_ = nullptr;
    QCheckBox* saluteButtons_ = nullptr;
    QCheckBox* saluteCards_ = nullptr;
};

} // namespace corvane::windows
