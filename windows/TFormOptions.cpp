/*
 * Edits the stored settings live. Each control writes its value into S() as it changes and then
 * asks OptionsEffects to apply it to the running program; OK only accepts. The constructor builds
 * nine tab pages, fills every control from the settings and sets the design, texts and button
 * look. The Show helpers and signal blockers keep these refreshes from firing the write-back
 * handlers. Design changes go through DesignsChosen and ApplyDesign, which pick the header, the
 * palette and, for the purple design, a painted background with an icon animated by timer48_. Pack
 * downloads run through effects_ and report back through guarded callbacks.
 */
#include "TFormOptions.h"

#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "AidsOptionsBox.h"
#include "DialogHeader.h"
#include "IconFrames.h"
#include "TFormSpeed.h"
#include "WordText.h"
#include "presentation/button/CursorAnimator.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 400;
constexpr int kButtonTop = 362;
constexpr int kIconX = 12;
constexpr int kIconY = 8;
constexpr int kIconMs = 60;
// File name of the graphics pack, used both to check that it is present and in the notice shown
// when it cannot be found.
constexpr const char* kGraphicsPack = "QelCGraph1.dll";
// Left edges of the four faces in the deck sample. They step by 63 px with 71 px cells, so each
// face overlaps the previous one by 8 px and the sample is 189 + 71 = 260 px wide.
constexpr int kSampleX[] = {0, 63, 126, 189};
constexpr int kCellWidth = 71;
constexpr int kCellHeight = 96;

DialogPictureNames OptionsPictureNames()
{
    return {QStringLiteral("Options"), QStringLiteral("GFormOpt"), 300};
}

// The packs page has no word of its own: it reads "DLL" in every language.
constexpr std::optional<W> kPageTitles[kOptionsPages] = {W::General, W::Cards, W::Decks, W::GameOptionsPage, W::Fonts,
    W::BgPage, W::SaveGames, std::nullopt, W::Design};

// Indexed by window mode minus one in ApplyLanguage, so mode 1 reads SmallWindow and mode 5 reads
// LargeWindow.
constexpr W kWindowSizes[] = {W::SmallWindow, W::FullScreen, W::AverageWindow1, W::AverageWindow2, W::LargeWindow};

// Thirteen back sets, matching the clamp of the stored set to 0..12 in ShowSettings.
constexpr W kBackSets[] = {W::DeckClassical1, W::DeckMedieval1, W::DeckMedieval2, W::BacksCarpet, W::BacksCross,
    W::BacksChess, W::BacksDiamond, W::BacksKnightly, W::BacksAnimals, W::BacksFlowers, W::BacksPlaces, W::BacksOther,
    W::BacksRussian};

constexpr W kPictures[] = {W::BgSun, W::BgFelt, W::BgGradient, W::BgCloth, W::BgCarpet, W::BgTree, W::BgCasino,
    W::BgPattern, W::BgSilk, W::BgOrnament};

constexpr W kVariants[] = {W::BgGreen, W::BgRed, W::BgOrange, W::BgYellow, W::BgLightBlue, W::BgDarkBlue, W::BgViolet};

constexpr W kDialogDesigns[]
    = {W::DesignGrayAristocratic, W::DesignGrayConcise, W::DesignGrayRedRibbons, W::DesignPurple};

// Takes the font by value and returns that copy with the pixel height and weight set.
QFont Sized(QFont font, int height, bool bold = false)
{
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

// A text of two lines in the table keeps its old carriage returns.
QString Plain(QString text)
{
    return text.remove(QLatin1Char('\r'));
}

// Sets a list's items, keeping the index it shows.
void FillList(QComboBox* box, const QStringList& items)
{
    const QSignalBlocker hold(box);
    const int index = box->currentIndex();
    if (box->count() != items.size()) {
        box->clear();
        box->addItems(items);
    } else {
        for (int i = 0; i < items.size(); ++i) box->setItemText(i, items[i]);
    }
    box->setCurrentIndex(index);
}

// Sets a control without its change signal, so showing a stored value never writes it back or sets
// off an effect.
void Show(QComboBox* box, int index)
{
    const QSignalBlocker hold(box);
    box->setCurrentIndex(index);
}

void Show(QCheckBox* box, bool on)
{
    const QSignalBlocker hold(box);
    box->setChecked(on);
}

// The sample of a deck: four faces side by side in card cells of 71 x 96, each overlapping the last.
QImage FaceSample(const std::array<QImage, 4>& faces)
{
    // The sample is 260 x 96. Each cell is filled black and its face is drawn 1 px inside it, so a
    // null face leaves a black card.
    QImage sample(kSampleX[3] + kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QPainter p(&sample);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 4; ++i) {
        const QRect cell(kSampleX[i], 0, kCellWidth, kCellHeight);
        p.fillRect(cell, Qt::black);
        if (!faces[i].isNull()) p.drawImage(cell.adjusted(1, 1, -1, -1), faces[i]);
    }
    return sample;
}

// Scale percentage stored for a font style; a value outside the four styles reads 100.
int StylePercent(const storage::Settings& s, FontStyle style)
{
    switch (style) {
    case FontStyle::Decor: return s.sizeDecor;
    case FontStyle::Serif: return s.sizeSerif;
    case FontStyle::Fixed: return s.sizeFixed;
    case FontStyle::Conew: return s.sizeConew;
    }
    return 100;
}

// Returns a reference into the settings so callers can write the style's family name. Any value
// other than Decor, Serif or Fixed lands on the Conew field.
std::string& StyleName(storage::Settings& s, FontStyle style)
{
    switch (style) {
    case FontStyle::Decor: return s.fontDecor;
    case FontStyle::Serif: return s.fontSerif;
    case FontStyle::Fixed: return s.fontFixed;
    case FontStyle::Conew: break;
    }
    return s.fontConew;
}

// Same reference rule as StyleName, for the stored percentage.
int& StyleSize(storage::Settings& s, FontStyle style)
{
    switch (style) {
    case FontStyle::Decor: return s.sizeDecor;
    case FontStyle::Serif: return s.sizeSerif;
    case FontStyle::Fixed: return s.sizeFixed;
    case FontStyle::Conew: break;
    }
    return s.sizeConew;
}

// Sets the object name and hands the same widget back, so it can be created, named and assigned in
// one line.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TFormOptions::TFormOptions(OptionsEffects& effects, const DialogLook& look, int page, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , effects_(effects)
    , look_(look)
{
    setObjectName(QStringLiteral("TFormOptions"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // The window font is the serif style at 13 px before the percentage; the tabs use 11 px.
    setFont(Sized(look_.serif, StyleHeight(13, look_.serifPercent)));
    cursor_ = new CursorAnimator(this);

    flag_ = Named(new QLabel(this), "ImFlag");
    flag_->setGeometry(kWidth - 105, 2, 100, 68);
    flag_->setAlignment(Qt::AlignCenter);

    pages_ = Named(new QTabWidget(this), "PageControl1");
    // Nine captions share the window's width: narrow tabs in a smaller font, no scrolling.
    pages_->setUsesScrollButtons(false);
    pages_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 4px; }"));
    pages_->tabBar()->setFont(Sized(look_.serif, StyleHeight(11, look_.serifPercent)));
    for (int i = 0; i < kOptionsPages; ++i) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        pages_->addTab(sheet, QString());
    }
    BuildGeneral(pages_->widget(0));
    BuildCards(pages_->widget(1));
    BuildDecks(pages_->widget(2));
    BuildGame(pages_->widget(3));
    BuildFonts(pages_->widget(4));
    BuildBackground(pages_->widget(5));
    BuildSaveGames(pages_->widget(6));
    BuildPacks(pages_->widget(7));
    BuildDesign(pages_->widget(8));

    progress_ = Named(new QProgressBar(this), "ProgressBar1");
    progress_->setGeometry(5, kButtonTop - 18, kWidth - 10, 14);
    progress_->setTextVisible(false);
    progress_->hide();

    ok_ = MakeDialogButton(QString(), look_.buttons, this);
    ok_->setObjectName(QStringLiteral("Button1"));
    ok_->setGeometry(5, kButtonTop, kWidth - 10, 32);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The timer drives the icon of the purple design only; ApplyDesign starts and stops it.
    connect(&timer48_, &QTimer::timeout, this, &TFormOptions::Timer48Timer);

    // ShowSettings must come first. It creates the window-size entries and the 48 deck entries
    // that ApplyLanguage then names, so that FillList finds matching counts and keeps the stored
    // index.
    ShowSettings();
    ApplyDesign();
    ApplyLanguage(Moment::Opening);
    EvaluateDownloads();
    ApplyCursor();
    ApplyButtonStyle();
    // A remembered page outside 0..kOptionsPages-1 opens the first tab.
    pages_->setCurrentIndex(page >= 0 && page < kOptionsPages ? page : 0);
}

TFormOptions::~TFormOptions() = default;

// page.Page gives the tab to open and Closed receives the tab left showing, so the next opening
// returns to it.
void TFormOptions::Open(QWidget* parent, OptionsEffects& effects, const DialogLook& look, RememberedPage& page)
{
    TFormOptions window(effects, look, page.Page(), parent);
    window.exec();
    page.Closed(window.Page());
}

int TFormOptions::Page() const
{
    return pages_->currentIndex();
}

// Builds the look for child windows from the settings as they stand now, not the look the window
// opened with. The button touch effect is dropped when the touch-buttons setting is off.
DialogLook TFormOptions::Look()
{
    DialogLook look = look_;
    look.design = storage::DialogDesign(S());
    look.language = S().language;
    look.buttons.vela = S().newButtons;
    if (!S().touchButtons) look.buttons.touch = nullptr;
    return look;
}

void TFormOptions::BuildGeneral(QWidget* page)
{
    groupBox1_ = Named(new QGroupBox(page), "GroupBox1");
    groupBox1_->setGeometry(5, 5, 235, 205);
    // Check boxes go 30 px apart from y 22 in the group, so row 5 sits at y 172.
    const auto box = [&](const char* name, int row) {
        auto* b = Named(new QCheckBox(groupBox1_), name);
        b->setGeometry(10, 22 + 30 * row, 220, 24);
        return b;
    };
    sound_ = box("CheckBox1", 0);
    music_ = box("CheckBox2", 1);
    animation_ = box("CheckBox3", 2);
    fly_ = box("CheckBox4", 3);
    cursorBox_ = box("CheckBoxCur", 4);
    newButtons_ = box("CheckBoxBut", 5);
    // Each box writes its setting at once. Some also call effects_ so that the running program
    // follows without waiting for OK.
    connect(sound_, &QCheckBox::toggled, this, [this](bool on) { S().sound = on; });
    connect(music_, &QCheckBox::toggled, this, [this](bool on) {
        S().music = on;
        effects_.SetMusic();
    });
    connect(animation_, &QCheckBox::toggled, this, [this](bool on) {
        S().animation = on;
        effects_.SetAnimation();
    });
    connect(fly_, &QCheckBox::toggled, this, [this](bool on) { S().flyingCards = on; });
    connect(cursorBox_, &QCheckBox::toggled, this, [this](bool on) {
        S().ownCursor = on;
        ApplyCursor();
        effects_.ApplyCursor();
    });
    connect(newButtons_, &QCheckBox::toggled, this, [this](bool on) {
        S().newButtons = on;
        ApplyButtonStyle();
        effects_.ApplyButtons();
    });

    speed_ = MakeDialogButton(QString(), look_.buttons, page);
    speed_->setObjectName(QStringLiteral("Button3"));
    speed_->setGeometry(250, 10, 225, 30);
    connect(speed_, &QPushButton::clicked, this, [this] {
        // The speed window opens with the current look. If its design fell back, the dialog design
        // is stored as 1 and this window's lists and look follow it.
        const TFormSpeed::Answer answer = TFormSpeed::Ask(this, S().speed, Look());
        S().speed = answer.speed;
        if (answer.designFellBack) {
            storage::SetDialogDesign(S(), 1);
            ShowDesignLists();
            ApplyDesign();
        }
        speed_->setText(WordText(W::Speed, S().language) + QStringLiteral("=") + QString::number(S().speed));
    });
    passport_ = MakeDialogButton(QString(), look_.buttons, page);
    passport_->setObjectName(QStringLiteral("Button4"));
    passport_->setGeometry(250, 45, 225, 30);
    connect(passport_, &QPushButton::clicked, this, [this] { effects_.Passport(); });

    network_ = Named(new QCheckBox(page), "CheckBoxNet");
    network_->setGeometry(255, 85, 220, 24);
    connect(network_, &QCheckBox::toggled, this, [this](bool on) {
        S().networkGame = on;
        effects_.SetNetworkGame();
        // The aids offered depend on the network setting, so the aids box is shown again with the
        // new value.
        aids_->ShowSettings(AidsOffered(on));
    });

    windowSize_ = Named(new QComboBox(page), "ComboBoxWSize");
    windowSize_->setGeometry(250, 120, 225, 26);
    connect(windowSize_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 arrives while a list is empty or being cleared and is ignored.
        if (index < 0) return;
        // Each entry carries its mode as data, because the list comes from OfferedWindowModes for
        // the screen and a position is therefore not a mode.
        S().windowSize = windowSize_->itemData(index).toInt();
        effects_.ResizeWindow();
    });

    language_ = Named(new QComboBox(page), "ComboBoxLan");
    language_->setGeometry(250, 160, 225, 30);
    language_->setIconSize(QSize(30, 20));
    // The list position equals the language number, which the handler below stores directly.
    for (int i = 0; i < words::LanguageCount; ++i) {
        const words::LanguageInfo& info = words::Info(i);
        const QImage flag(QStringLiteral(":/images/") + QString::fromLatin1(info.flagPicture));
        language_->addItem(QPixmap::fromImage(flag), ToQString(info.name));
    }
    connect(language_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        S().language = index;
        ApplyLanguage(Moment::LanguageChanged);
        ApplyDesign(); // the title pictures are the language's
        effects_.ApplyLanguage();
    });
}

// Packs are numbered from 1 and kDownloadPacks is read at pack-1; .at throws for a number past its
// end. Every button is recorded in downloadButtons_ so that language, style and availability
// updates reach it. One pack can have buttons on several pages, as pack 2 does on Cards, Decks and
// the packs page.
TQelCardsButton* TFormOptions::PackButton(int pack, const QString& name, QWidget* page)
{
    auto* button = MakeDialogButton(QString::fromLatin1(kDownloadPacks.at(pack - 1)), look_.buttons, page);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, pack] { StartDownload(pack); });
    downloadButtons_.emplace_back(button, pack);
    return button;
}

void TFormOptions::BuildCards(QWidget* page)
{
    faceDeck_ = Named(new QComboBox(page), "ComboBox1");
    faceDeck_->setGeometry(10, 10, 250, 26);
    faceDeck_->setMaxVisibleItems(16);
    connect(faceDeck_, &QComboBox::currentIndexChanged, this, &TFormOptions::ChooseFaceDeck);
    PackButton(1, QStringLiteral("ButtonDLLCardsA_1"), page)->setGeometry(280, 10, 190, 30);
    PackButton(2, QStringLiteral("ButtonDLLCardsB_1"), page)->setGeometry(280, 45, 190, 30);
    PackButton(8, QStringLiteral("ButtonDLLCardsC_1"), page)->setGeometry(280, 80, 190, 30);
    image1_ = Named(new QLabel(page), "Image1");
    // The label is exactly the size of the sample FaceSample draws.
    image1_->setGeometry(10, 120, kSampleX[3] + kCellWidth, kCellHeight);
}

void TFormOptions::BuildDecks(QWidget* page)
{
    backSet_ = Named(new QComboBox(page), "ComboBox2");
    backSet_->setGeometry(10, 10, 250, 26);
    connect(backSet_, &QComboBox::currentIndexChanged, this, &TFormOptions::ChooseBackSet);
    modification_ = Named(new QGroupBox(page), "RadioGroup2");
    modification_->setGeometry(10, 50, 250, 120);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(modification_);
        item->setObjectName(QStringLiteral("RadioGroup2Item%1").arg(i));
        item->setGeometry(10, 25 + 30 * i, 230, 24);
        modificationItems_[i] = item;
        // Only the newly checked item writes, so the old item's uncheck does nothing. The stored
        // value is the always-one flag that ModificationFor gives for the current back set and
        // this item.
        connect(item, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            S().alwaysOneBack = ModificationFor(S().backSet, BackModification(i)).alwaysOne;
        });
    }
    PackButton(2, QStringLiteral("ButtonDLLCardsB_2"), page)->setGeometry(280, 10, 190, 30);
}

void TFormOptions::BuildGame(QWidget* page)
{
    groupBox2_ = Named(new QGroupBox(page), "GroupBox2");
    groupBox2_->setGeometry(5, 5, 470, 70);
    openCards_ = Named(new QCheckBox(groupBox2_), "CheckBox5");
    openCards_->setGeometry(10, 28, 450, 24);
    connect(openCards_, &QCheckBox::toggled, this, [this](bool on) { S().openCards = on; });
    aids_ = new AidsOptionsBox(S().aids, page);
    aids_->setObjectName(QStringLiteral("AidsOptions"));
    aids_->setGeometry(5, 80, 470, 160);
}

void TFormOptions::BuildFonts(QWidget* page)
{
    fontStyle_ = Named(new QComboBox(page), "ComboBoxFont");
    fontStyle_->setGeometry(10, 10, 200, 26);
    fontStyle_->addItems({QString(), QString(), QString(), QString()});
    // Switching the style only shows that style's family and percentage; nothing is stored.
    connect(fontStyle_, &QComboBox::currentIndexChanged, this, [this] { ShowFontStyle(); });
    fontName_ = Named(new QFontComboBox(page), "FontComboBox1");
    fontName_->setGeometry(220, 10, 250, 26);
    connect(fontName_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        // Writes the family into the style chosen in the first list. The clamp turns an index of
        // -1 into style 0.
        StyleName(S(), FontStyle(std::clamp(fontStyle_->currentIndex(), 0, 3))) = font.family().toStdString();
        effects_.ApplyFonts();
    });
    label2_ = Named(new QLabel(page), "Label2");
    label2_->setGeometry(10, 50, 120, 26);
    fontPercent_ = Named(new QSpinBox(page), "SpinEdit1");
    fontPercent_->setGeometry(130, 50, 80, 26);
    // Out-of-range numbers can be typed; they are simply not taken.
    fontPercent_->setRange(0, 999);
    // Only the percentage is stored here: the list shows a stand-in family for a font that is missing.
    connect(fontPercent_, &QSpinBox::valueChanged, this, [this](int typed) {
        // UsableFontPercent decides which values are kept. An empty answer leaves the setting
        // unchanged.
        const std::optional<int> percent = UsableFontPercent(typed);
        if (!percent) return;
        StyleSize(S(), FontStyle(std::clamp(fontStyle_->currentIndex(), 0, 3))) = *percent;
        effects_.ApplyFonts();
    });
    defaultFonts_ = MakeDialogButton(QString(), look_.buttons, page);
    defaultFonts_->setObjectName(QStringLiteral("Button2"));
    defaultFonts_->setGeometry(220, 48, 250, 30);
    connect(defaultFonts_, &QPushButton::clicked, this, [this] {
        // Resets the family and percentage of all four styles, then shows the style in view again
        // and applies the fonts.
        const std::array<StyleFont, 4> fonts = DefaultFonts();
        for (int i = 0; i < 4; ++i) {
            StyleName(S(), FontStyle(i)) = fonts[i].name;
            StyleSize(S(), FontStyle(i)) = fonts[i].percent;
        }
        ShowFontStyle();
        effects_.ApplyFonts();
    });
    label1_ = Named(new QLabel(page), "Label1");
    label1_->setGeometry(10, 95, 460, 80);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette red = label1_->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    label1_->setPalette(red);
}

void TFormOptions::BuildBackground(QWidget* page)
{
    groupBoxBG_ = Named(new QGroupBox(page), "GroupBoxBG");
    groupBoxBG_->setGeometry(5, 5, 260, 110);
    picture_ = Named(new QComboBox(groupBoxBG_), "ComboBoxBG1");
    picture_->setGeometry(10, 28, 240, 26);
    variant_ = Named(new QComboBox(groupBoxBG_), "ComboBoxBG2");
    variant_->setGeometry(10, 66, 240, 26);
    // The entries start empty but in the right number, so ApplyLanguage's FillList renames them
    // without moving the index.
    picture_->addItems(QStringList(std::size(kPictures), QString()));
    variant_->addItems(QStringList(std::size(kVariants), QString()));
    // Both lists lead to the same handler, which stores picture and variant together.
    connect(picture_, &QComboBox::currentIndexChanged, this, [this] { ChooseBackground(); });
    connect(variant_, &QComboBox::currentIndexChanged, this, [this] { ChooseBackground(); });
    PackButton(3, QStringLiteral("ButtonDLLBackG_1"), page)->setGeometry(280, 10, 190, 30);
}

void TFormOptions::BuildSaveGames(QWidget* page)
{
    groupBoxSG_ = Named(new QGroupBox(page), "GroupBoxSG");
    groupBoxSG_->setGeometry(5, 5, 470, 150);
    saveGif_ = Named(new QCheckBox(groupBoxSG_), "CheckBoxSG1");
    saveGif_->setGeometry(10, 25, 450, 24);
    captureArea_ = Named(new QComboBox(groupBoxSG_), "ComboBoxSG1");
    captureArea_->setGeometry(10, 60, 450, 26);
    captureArea_->addItems({QString(), QString()});
    labelSG1_ = Named(new QLabel(groupBoxSG_), "LabelSG1");
    labelSG1_->setGeometry(10, 102, 300, 26);
    frameDelay_ = Named(new QSpinBox(groupBoxSG_), "SpinEditSG1");
    frameDelay_->setGeometry(320, 102, 100, 26);
    frameDelay_->setRange(0, 99999);
    connect(saveGif_, &QCheckBox::toggled, this, [this](bool on) {
        S().saveGif = on;
        // The capture area and delay only matter when GIFs are saved, so they are enabled with the
        // box.
        for (QWidget* w : std::initializer_list<QWidget*> {captureArea_, labelSG1_, frameDelay_}) w->setEnabled(on);
    });
    connect(captureArea_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The list counts from 0 and the setting from 1: item 0 stores 1, item 1 stores 2.
        if (index >= 0) S().captureArea = index + 1;
    });
    connect(frameDelay_, &QSpinBox::valueChanged, this, [this](int value) {
        if (const std::optional<int> delay = UsableFrameDelay(value)) S().frameDelay = *delay;
    });
}

void TFormOptions::BuildPacks(QWidget* page)
{
    for (int pack = 1; pack <= 9; ++pack) {
        TQelCardsButton* b = PackButton(pack, QStringLiteral("ButtonDLL%1").arg(pack), page);
        // The nine buttons form a 3 x 3 grid. Pack 5 is column (5-1)%3 = 1 at x 167 and row
        // (5-1)/3 = 1 at y 44.
        b->setGeometry(10 + 157 * ((pack - 1) % 3), 8 + 36 * ((pack - 1) / 3), 150, 30);
        packButtons_[pack - 1] = b;
    }
    radioSource_ = Named(new QGroupBox(page), "RGRadio");
    radioSource_->setGeometry(10, 125, 460, 80);
    fromServer_ = Named(new QRadioButton(radioSource_), "RGRadioServer");
    fromServer_->setGeometry(10, 24, 440, 22);
    fromDisk_ = Named(new QRadioButton(radioSource_), "RGRadioDisk");
    fromDisk_->setGeometry(10, 50, 440, 22);
    // Only the server button's toggle is handled. Checking the disk button unchecks the server
    // one, which stores false.
    connect(fromServer_, &QRadioButton::toggled, this, [this](bool on) {
        S().radioFromServer = on;
        effects_.CheckRadio();
    });
}

void TFormOptions::BuildDesign(QWidget* page)
{
    const auto group = [&](int i, const char* name, QRect at) {
        designGroups_[i] = Named(new QGroupBox(page), name);
        designGroups_[i]->setGeometry(at);
        return designGroups_[i];
    };
    const auto list = [&](QGroupBox* g, const char* name) {
        auto* box = Named(new QComboBox(g), name);
        box->setGeometry(10, 24, g->width() - 20, 26);
        return box;
    };
    menuDesign_ = list(group(0, "GroupBoxD1", {5, 0, 230, 60}), "ComboBoxD1");
    tableDesign_ = list(group(1, "GroupBoxD2", {5, 62, 230, 60}), "ComboBoxD2");
    dialogDesign_ = list(group(2, "GroupBoxD3", {5, 124, 230, 60}), "ComboBoxD3");
    menuDesign_->addItems({QString(), QString()});
    tableDesign_->addItems({QString(), QString()});
    dialogDesign_->addItems({QString(), QString(), QString(), QString()});
    QGroupBox* salute = group(3, "GroupBoxD4", {245, 62, 230, 90});
    saluteButtons_ = Named(new QCheckBox(salute), "CheckBoxD1");
    saluteButtons_->setGeometry(10, 24, 210, 24);
    saluteCards_ = Named(new QCheckBox(salute), "CheckBoxD2");
    saluteCards_->setGeometry(10, 54, 210, 24);
    PackButton(9, QStringLiteral("ButtonDLLGraph_1"), page)->setGeometry(250, 10, 220, 30);

    connect(menuDesign_, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item < 0) return;
        const Designs now {S().menuDesign, S().tableDesign, storage::DialogDesign(S())};
        // Only item 1 needs the graphics pack, so GraphicsPackLoads is asked only then. The
        // chooser returns the three designs and whether a notice is due.
        DesignsChosen(ChooseMenuDesign(now, item, item != 1 || GraphicsPackLoads()));
    });
    connect(tableDesign_, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item < 0) return;
        const Designs now {S().menuDesign, S().tableDesign, storage::DialogDesign(S())};
        DesignsChosen(ChooseTableDesign(now, item, item != 1 || GraphicsPackLoads()));
    });
    connect(dialogDesign_, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item < 0) return;
        const Designs now {S().menuDesign, S().tableDesign, storage::DialogDesign(S())};
        // For the auxiliary windows every item except 0 needs the pack.
        DesignsChosen(ChooseDialogDesign(now, item, item == 0 || GraphicsPackLoads()));
    });
    connect(saluteButtons_, &QCheckBox::toggled, this, [this](bool on) {
        S().touchButtons = on;
        effects_.ApplyButtons();
    });
    connect(saluteCards_, &QCheckBox::toggled, this, [this](bool on) {
        S().touchCards = on;
        effects_.ApplyButtons();
    });
}

void TFormOptions::ShowSettings()
{
    const storage::Settings& s = S();
    Show(sound_, s.sound);
    Show(music_, s.music);
    Show(animation_, s.animation);
    Show(fly_, s.flyingCards);
    Show(cursorBox_, s.ownCursor);
    Show(newButtons_, s.newButtons);
    Show(network_, s.networkGame);
    {
        const QSignalBlocker hold(windowSize_);
        windowSize_->clear();
        // Without a screen, a 1920 x 1080 area is assumed when the window modes are chosen.
        const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
        for (int mode : OfferedWindowModes(area.width(), area.height(), s.windowSize))
            windowSize_->addItem(QString(), mode);
        // A stored mode missing from the list shows the first entry; the setting itself is left as
        // it is.
        windowSize_->setCurrentIndex(std::max(0, windowSize_->findData(s.windowSize)));
    }
    Show(language_, words::UsableLanguage(s.language));
    {
        const QSignalBlocker hold(faceDeck_);
        // The 48 deck entries are added once, empty, and named later by ApplyLanguage.
        if (faceDeck_->count() == 0) faceDeck_->addItems(QStringList(48, QString()));
        faceDeck_->setCurrentIndex(std::clamp(s.faceDeck, 0, 47));
    }
    {
        const QSignalBlocker hold(backSet_);
        if (backSet_->count() == 0) backSet_->addItems(QStringList(int(std::size(kBackSets)), QString()));
        backSet_->setCurrentIndex(std::clamp(s.backSet, 0, 12));
    }
    ShowModification();
    ShowSample();
    Show(openCards_, s.openCards);
    aids_->ShowSettings(AidsOffered(s.networkGame));
    ShowFontStyle();
    // The settings hold picture 1..10 and variant 0..6. The picture list counts from 0, so stored
    // picture 3 shows item 2.
    Show(picture_, std::clamp(s.backgroundPicture, 1, 10) - 1);
    Show(variant_, std::clamp(s.backgroundVariant, 0, 6));
    EnableBackgroundLists();
    Show(saveGif_, s.saveGif);
    for (QWidget* w : std::initializer_list<QWidget*> {captureArea_, labelSG1_, frameDelay_}) w->setEnabled(s.saveGif);
    Show(captureArea_, std::clamp(s.captureArea, 1, 2) - 1);
    {
        const QSignalBlocker hold(frameDelay_);
        frameDelay_->setValue(s.frameDelay);
    }
    {
        const QSignalBlocker a(fromServer_), b(fromDisk_);
        (s.radioFromServer ? fromServer_ : fromDisk_)->setChecked(true);
    }
    ShowDesignLists();
}

void TFormOptions::ShowDesignLists()
{
    // Only design 1 has its own entry; any other stored menu or table design shows entry 0.
    Show(menuDesign_, S().menuDesign == 1 ? 1 : 0);
    Show(tableDesign_, S().tableDesign == 1 ? 1 : 0);
    Show(dialogDesign_, ItemOfDialogDesign(storage::DialogDesign(S())));
    ShowSalute();
}

void TFormOptions::ShowSalute()
{
    // SaluteFor settles both boxes from whether the pack is present. Its result is stored, and
    // effects_ is told only when a stored value actually changed.
    const SaluteBoxes salute = SaluteFor(effects_.PackPresent(QString::fromLatin1(kGraphicsPack)), S().touchButtons, S().touchCards);
    const bool cleared = S().touchButtons != salute.buttons || S().touchCards != salute.cards;
    S().touchButtons = salute.buttons;
    S().touchCards = salute.cards;
    Show(saluteButtons_, salute.buttons);
    Show(saluteCards_, salute.cards);
    designGroups_[3]->setEnabled(salute.enabled);
    saluteButtons_->setEnabled(salute.enabled);
    saluteCards_->setEnabled(salute.enabled);
    if (cleared) effects_.ApplyButtons();
}

void TFormOptions::ShowModification()
{
    const ModificationChoice m = ModificationFor(S().backSet, ModificationOf(S().backSet, S().alwaysOneBack));
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker hold(modificationItems_[i]);
        modificationItems_[i]->setEnabled(m.enabled[i]);
        modificationItems_[i]->setChecked(int(m.chosen) == i);
    }
    // Back sets 8 to 11 keep their stored always-one choice. For the others it follows the
    // modification just found.
    if (S().backSet < 8 || S().backSet > 11) S().alwaysOneBack = m.alwaysOne;
}

void TFormOptions::ShowSample()
{
    image1_->setPixmap(QPixmap::fromImage(FaceSample(effects_.SampleFaces())));
}

void TFormOptions::ShowFontStyle()
{
    const FontStyle style = FontStyle(std::clamp(fontStyle_->currentIndex(), 0, 3));
    const QSignalBlocker a(fontName_), b(fontPercent_);
    fontName_->setCurrentFont(QFont(QString::fromStdString(StyleName(S(), style))));
    fontPercent_->setValue(StylePercent(S(), style));
}

void TFormOptions::ChooseFaceDeck(int index)
{
    // When the deck fails to load, the setting and the list go back to deck 0. The sample is drawn
    // again either way.
    if (index < 0) return;
    S().faceDeck = index;
    if (!effects_.LoadDeck()) {
        S().faceDeck = 0;
        Show(faceDeck_, 0);
    }
    ShowSample();
}

void TFormOptions::ChooseBackSet(int index)
{
    if (index < 0) return;
    S().backSet = index;
    if (!effects_.LoadBacks()) {
        S().backSet = 0;
        Show(backSet_, 0);
    }
    ShowModification();
}

void TFormOptions::ChooseBackground()
{
    S().backgroundPicture = picture_->currentIndex() + 1;
    S().backgroundVariant = variant_->currentIndex();
    // The background is reloaded only when the menu design is not 1. A failed reload stores
    // picture 2 and variant 0, shown as list items 1 and 0.
    if (S().menuDesign != 1 && !effects_.ReloadBackground()) {
        S().backgroundPicture = 2;
        S().backgroundVariant = 0;
        Show(picture_, 1);
        Show(variant_, 0);
    }
}

void TFormOptions::EnableBackgroundLists()
{
    const bool on = BackgroundListsEnabled(S().menuDesign, S().tableDesign);
    picture_->setEnabled(on);
    variant_->setEnabled(on);
}

bool TFormOptions::GraphicsPackLoads() const
{
    // The pack counts as loading when its option icon is not null.
    return !effects_.OptionIcon().isNull();
}

void TFormOptions::DesignsChosen(const Designs& designs)
{
    // The dialog design before the change decides whether this window's look must be rebuilt.
    const int dialogBefore = storage::DialogDesign(S());
    S().menuDesign = designs.menu;
    S().tableDesign = designs.table;
    storage::SetDialogDesign(S(), designs.dialog);
    ShowDesignLists();
    EnableBackgroundLists();
    if (designs.notice)
        effects_.Attention(WordText(W::CantFindFile, S().language) + QStringLiteral(" ") + QString::fromLatin1(kGraphicsPack));
    effects_.RebuildMenu();
    if (dialogBefore != designs.dialog) ApplyDesign();
}

void TFormOptions::ApplyDesign()
{
    const DialogLook look = Look();
    // The pack's window picture is loaded only for designs that need the pack. A failed load makes
    // ShownDialogDesign fall back, and the picture is kept only when purple is shown.
    const DialogDesign wanted = UsableDialogDesign(look.design);
    // Whether the pack's window picture loads decides the design shown, as in every dialog.
    background_ = NeedsGraphicsPack(wanted)
        ? LoadDialogPicture({OptionsPictureNames().window, PictureSource::GraphicsPack, {}}, look.graphics)
        : QImage();
    shown_ = ShownDialogDesign(look.design, !background_.isNull());
    const DialogHeaderPictures pictures = HeaderPicturesFor(shown_, OptionsPictureNames(), PictureSuffix(look.language));
    const bool purple = shown_ == DialogDesign::Purple;
    if (!purple) background_ = QImage();
    overlay_ = LoadDialogPicture(pictures.overlay, look.graphics);
    icon_ = purple ? effects_.OptionIcon() : QImage();

    // The old header is always deleted. A new one is made only for non-purple designs, since
    // purple paints everything in paintEvent.
    delete header_;
    header_ = nullptr;
    if (!purple) {
        header_ = new DialogHeader(pictures, look.graphics, WordText(W::Options, look.language),
            Sized(look.serif, StyleHeight(40, look.serifPercent), true), this);
        header_->setObjectName(QStringLiteral("Image0"));
        header_->setGeometry(5, 0, 300, pictures.height);
        header_->show();
    }
    const DialogColours colours = ColoursFor(shown_);
    QPalette palette = QDialog::palette();
    // A design without a valid window colour takes the default palette's button colour.
    palette.setColor(QPalette::Window, colours.window.isValid() ? colours.window : QPalette().color(QPalette::Button));
    palette.setColor(QPalette::WindowText, colours.text);
    setPalette(palette);
    // Non-purple designs fill their background from the palette, while purple paints its own.
    setAutoFillBackground(!purple);
    ok_->SetColorSB(purple ? TColorSB::DCards : TColorSB::DRed);
    ok_->SetFontColour(colours.button);
    ok_->setFont(Sized(look.decor, StyleHeight(20, look.decorPercent), true));

    // The pages start 2 px below the header and never above y 72. A 60 px header gives top 72, and
    // the pages always end at y 342, 20 px above the buttons.
    const int top = std::max(purple ? 72 : pictures.height, 70) + 2;
    pages_->setGeometry(5, top, kWidth - 10, kButtonTop - 20 - top);
    if (purple)
        timer48_.start(kIconMs);
    else
        timer48_.stop();
    update();
}

void TFormOptions::ApplyButtonStyle()
{
    // Both the fixed buttons and every pack button follow the new-buttons setting.
    for (TQelCardsButton* b : {ok_, speed_, passport_, defaultFonts_}) b->SetVela(S().newButtons);
    for (const auto& [button, pack] : downloadButtons_) button->SetVela(S().newButtons);
}

void TFormOptions::ApplyCursor()
{
    cursor_->Show(OwnCursor::Arrow, Qt::ArrowCursor, S().ownCursor);
}

void TFormOptions::ApplyLanguage(Moment moment)
{
    const int lang = words::UsableLanguage(S().language);
    const auto t = [lang](W entry) { return WordText(entry, lang); };
    setWindowTitle(t(W::Options));
    const QImage flag(QStringLiteral(":/images/") + QString::fromLatin1(words::Info(lang).flagPicture));
    flag_->setPixmap(QPixmap::fromImage(flag));
    for (int i = 0; i < kOptionsPages; ++i)
        pages_->setTabText(i, kPageTitles[i] ? t(*kPageTitles[i]) : QStringLiteral("DLL"));
    ok_->setText(t(W::Ok));

    groupBox1_->setTitle(t(W::Multimedia));
    sound_->setText(t(W::Sound));
    music_->setText(t(W::Music));
    animation_->setText(t(W::GifAnimation));
    fly_->setText(t(W::FlyCards));
    cursorBox_->setText(t(W::RedMouseCursor));
    newButtons_->setText(t(W::NewButtons));
    speed_->setText(t(W::Speed) + QStringLiteral("=") + QString::number(S().speed));
    passport_->setText(t(W::Passport));
    network_->setText(t(W::Multiplayer));
    {
        const QSignalBlocker hold(windowSize_);
        // Item data is the window mode 1..5, so kWindowSizes[mode-1] names the entry whatever its
        // position.
        for (int i = 0; i < windowSize_->count(); ++i)
            windowSize_->setItemText(i, t(kWindowSizes[windowSize_->itemData(i).toInt() - 1]));
    }

    QStringList decks;
    // Deck names are 48 consecutive W entries starting at DeckClassical1.
    for (int i = 0; i < 48; ++i) decks << t(W(int(W::DeckClassical1) + i));
    FillList(faceDeck_, decks);
    QStringList backs;
    for (W entry : kBackSets) backs << t(entry);
    FillList(backSet_, backs);
    modification_->setTitle(t(W::Modification));
    const W items[] = {W::ChangeDecks, W::AlwaysOne, W::Random};
    for (int i = 0; i < 3; ++i) modificationItems_[i]->setText(t(items[i]));

    groupBox2_->setTitle(t(W::Minor));
    // The open-cards box has one wording when the window opens and another after a language
    // switch.
    openCards_->setText(t(moment == Moment::Opening ? W::OpenCardsAtEnd : W::ShowCardsAtEnd));
    aids_->ApplyLanguage(lang);

    FillList(fontStyle_, {t(W::LargeFont), t(W::SmallFont), t(W::SpecialFont) + QStringLiteral(" 1"),
                             t(W::SpecialFont) + QStringLiteral(" 2")});
    label2_->setText(t(W::ScalePercent));
    defaultFonts_->setText(t(W::Default));
    label1_->setText(Plain(t(W::FontsAttention)));

    groupBoxBG_->setTitle(t(W::Background));
    QStringList pictures, variants;
    for (W entry : kPictures) pictures << t(entry);
    for (W entry : kVariants) variants << t(entry);
    FillList(picture_, pictures);
    FillList(variant_, variants);

    groupBoxSG_->setTitle(t(W::SaveGames));
    saveGif_->setText(t(W::SaveGamesAsGifs));
    FillList(captureArea_, {t(W::SaveMainWindowOnly), t(W::SaveScreenContents)});
    labelSG1_->setText(t(W::DelayBetweenFrames));

    radioSource_->setTitle(t(W::RadioListSource));
    fromServer_->setText(t(W::FromServer));
    fromDisk_->setText(t(W::FromDisk));

    designGroups_[0]->setTitle(t(W::MainMenuDesign));
    designGroups_[1]->setTitle(t(W::GameTableDesign));
    designGroups_[2]->setTitle(t(W::AuxiliaryWindowDesign));
    designGroups_[3]->setTitle(t(W::Salute));
    FillList(menuDesign_, {t(W::DesignCustomizable), t(W::DesignPurple)});
    FillList(tableDesign_, {t(W::DesignCustomizable), t(W::DesignPurple)});
    QStringList dialogs;
    for (W entry : kDialogDesigns) dialogs << t(entry);
    FillList(dialogDesign_, dialogs);
    saluteButtons_->setText(t(W::SaluteButtons));
    saluteCards_->setText(t(W::SaluteCards));
    for (const auto& [button, pack] : downloadButtons_)
        button->setToolTip(t(W::Download) + QStringLiteral(" ") + QString::fromLatin1(kDownloadPacks.at(pack - 1)));
}

void TFormOptions::EvaluateDownloads()
{
    for (const auto& [button, pack] : downloadButtons_) {
        // A pack button is offered only while no download runs and the pack is not present.
        const bool offered = !downloading_ && !effects_.PackPresent(QString::fromLatin1(kDownloadPacks.at(pack - 1)));
        button->setEnabled(offered);
        // A pack that is there is shown dimmed.
        button->SetKLightSB(offered ? 0 : 50);
    }
    // Pack presence also decides the salute boxes and the radio source check, so both are
    // refreshed here.
    ShowSalute();
    effects_.CheckRadio();
}

void TFormOptions::StartDownload(int pack)
{
    // One download at a time: further clicks are ignored, and the refresh below disables every
    // pack button while it runs.
    if (downloading_) return;
    downloading_ = true;
    EvaluateDownloads();
    // A range of 0..0 shows a busy bar until the expected size is known.
    progress_->setRange(0, 0);
    progress_->show();
    setCursor(Qt::WaitCursor);
    // The callbacks hold a QPointer, so they do nothing once the window has been destroyed.
    const QPointer<TFormOptions> self(this);
    effects_.Download(
        QString::fromLatin1(kDownloadPacks.at(pack - 1)),
        [self](qint64 received, qint64 expected) {
            if (!self) return;
            if (expected > 0) {
                self->progress_->setRange(0, 1000);
                // Progress is counted in thousandths: 300 of 1200 bytes gives 250. The product is
                // formed in qint64 before dividing.
                self->progress_->setValue(int(received * 1000 / expected));
            }
        },
        [self](bool ok) {
            if (!self) return;
            self->downloading_ = false;
            self->progress_->hide();
            self->unsetCursor();
            self->ApplyCursor();
            self->effects_.Play(ok ? Sound::Notice : Sound::Refusal);
            self->EvaluateDownloads();
        });
}

void TFormOptions::Timer48Timer()
{
    // The frame counter wraps from kIconFrames-1 to 0. Only a square at the icon's corner is
    // repainted, with the icon's height as its side.
    iconFrame_ = (iconFrame_ + 1) % kIconFrames;
    if (!icon_.isNull()) update(kIconX, kIconY, icon_.height(), icon_.height());
}

void TFormOptions::paintEvent(QPaintEvent*)
{
    // Other designs draw nothing here and rely on the palette fill.
    if (shown_ != DialogDesign::Purple) return;
    QPainter p(this);
    p.fillRect(rect(), ColoursFor(shown_).window);
    p.drawImage(0, 0, background_);
    if (!overlay_.isNull()) p.drawImage(0, 0, overlay_);
    if (!icon_.isNull()) p.drawImage(kIconX, kIconY, IconFrame(icon_, iconFrame_));
}

void TFormOptions::done(int result)
{
    // Stops the icon timer whichever way the window closes.
    timer48_.stop();
    QDialog::done(result);
}

} // namespace corvane::windows
