#include "TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>

#include "engine/Scoring.h"
#include "storage/Cp1251.h"
#include "storage/GeneralCount.h"
#include "storage/HistoryFile.h"
#include "storage/LocalGame.h"
#include "storage/LocalRating.h"
#include "storage/MemberCaption.h"
#include "storage/NoAddressUpdate.h"
#include "storage/PlayerListFile.h"
#include "storage/SettingsFile.h"
#include "words/Texts.h"

namespace corvane {

using words::W;

namespace {

// Keeps the computer players waiting while a modal question is open over the table.
class TableHold {
public:
    explicit TableHold(TablePresenter& presenter)
        : presenter_(presenter)
        , was_(presenter.held())
    {
        presenter_.Hold(true);
    }
    ~TableHold() { presenter_.Hold(was_); }
    TableHold(const TableHold&) = delete;
    TableHold& operator=(const TableHold&) = delete;

private:
    TablePresenter& presenter_;
    bool was_;
};

QString FromCp1251(const std::string& bytes)
{
    return QString::fromStdString(storage::Utf8FromCp1251(bytes));
}

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

PackLocator LocatorFor(const std::vector<std::filesystem::path>& folders)
{
    if (folders.empty()) return PackLocator::Standard();
    QStringList list;
    for (const auto& f : folders)
        list << PathText(f);
    return PackLocator(list);
}

ImageSettings ImageSettingsOf(const storage::Settings& s)
{
    ImageSettings i;
    i.faceDeck = s.faceDeck;
    i.backSet = s.backSet;
    i.backAlwaysOne = s.alwaysOneBack;
    i.picture = s.backgroundPicture;
    i.variant = s.backgroundVariant;
    i.menuDesign = s.menuDesign;
    i.tableDesign = s.tableDesign;
    return i;
}

FontStyles FontStylesOf(const storage::Settings& s)
{
    FontStyles f;
    f.decor = QString::fromStdString(s.fontDecor);
    f.serif = QString::fromStdString(s.fontSerif);
    f.fixed = QString::fromStdString(s.fontFixed);
    f.conew = QString::fromStdString(s.fontConew);
    f.decorPercent = s.sizeDecor;
    f.serifPercent = s.sizeSerif;
    f.fixedPercent = s.sizeFixed;
    f.conewPercent = s.sizeConew;
    return f;
}

} // namespace

TForm1::TForm1(const Options& options, Prompts& prompts)
    : options_(options)
    , prompts_(prompts)
    , files_(storage::ProgramFiles::In(options.programFolder, options.temporaryFolder))
    , words_(&settings_.language)
    , look_(tables_, builtIn_)
{
    setObjectName(QStringLiteral("TForm1"));
    PackNotices& notices = *this;
    loader_ = std::make_unique<ImageLoader>(
        tables_, imageSettings_, notices, LocatorFor(options.packFolders), builtIn_);
    menu_ = new MenuScreen(look_, words_, this);
    table_ = new TableScreen(look_, words_, this);
    menu_->hide();
    table_->hide();

    waitNotice_ = new QLabel(this);
    waitNotice_->hide();

    popup_ = new QMenu(this);
    genCount_ = popup_->addAction(QString(), this, &TForm1::GeneralScore);
    genCount_->setObjectName(QStringLiteral("GenCount"));
    quit_ = popup_->addAction(QString(), this, [this] { QuitToMenu(); });
    quit_->setObjectName(QStringLiteral("Quit"));
    changeName_ = popup_->addAction(QString(), this, &TForm1::ChangeName);
    changeName_->setObjectName(QStringLiteral("ChangeName"));
    for (W item : {W::Speed, W::Help, W::About, W::Radio, W::Chat}) {
        QAction* a = popup_->addAction(QString(), this, [this, item] {
            const TableHold hold(table_->presenter());
            if (item == W::Help)
                Help();
            else
                prompts_.NotYet();
        });
        a->setData(static_cast<int>(item));
    }

    connect(menu_, &MenuScreen::PlayerChosen, this, &TForm1::StartGame);
    connect(menu_, &MenuScreen::ExitChosen, this, &QWidget::close);
    connect(menu_, &MenuScreen::ModeChosen, this, [this] {
        settings_.clubView = settings_.clubView == 1 ? 2 : 1;
        BuildMenuScreen();
    });
    for (auto signal : {&MenuScreen::TopTenChosen, &MenuScreen::OptionsChosen, &MenuScreen::HistoryChosen})
        connect(menu_, signal, this, [this] { prompts_.NotYet(); });
    connect(table_, &TableScreen::Ended, this, &TForm1::AfterGame);
    connect(table_, &TableScreen::TrumpChoiceWanted, this, [this](Byte up) {
        const TableHold hold(table_->presenter());
        const Byte suit = prompts_.Trump(up);
        table_->presenter().Submit([suit](TableFlow& f) { return f.ChooseTrump(suit); });
    });
    connect(table_, &TableScreen::DealStarted, this, [this] {
        loader_->ChooseBackOfDay(QDate::currentDate(),
            [](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)) + 1; });
        look_.Reloaded();
    });
}

TForm1::~TForm1() = default;

QString TForm1::Text(W entry) const
{
    return Lines(words_(entry));
}

bool TForm1::StartUp()
{
    storage::NoAddressUpdate noUpdate;
    settings_ = storage::LoadSettings(files_.settings, noUpdate);
    screen_ = Screen::Title;
    checks_ = storage::RunStartupChecks(files_, settings_);
    for (const storage::ListProblem& problem : checks_.problems) {
        const QString path = PathText(problem.file);
        switch (problem.outcome) {
        case storage::ListCheck::Missing:
            prompts_.Error(Text(W::CantFindFile) + QStringLiteral(" \"") + path + QStringLiteral("\"!"));
            break;
        case storage::ListCheck::Damaged:
            prompts_.Error(Text(W::IncorrectFile) + QStringLiteral(" \"") + path + QStringLiteral("\"!"));
            break;
        case storage::ListCheck::Attributes:
            prompts_.Error(Text(W::FileQuoteOpen) + path + Text(W::FileBadAttributes));
            break;
        case storage::ListCheck::Ok:
            break;
        }
    }
    if (checks_.endProgram) return false;
    ApplyLanguage();
    imageSettings_ = ImageSettingsOf(settings_);
    look_.SetFonts(FontStylesOf(settings_));
    ApplyWindowMode(settings_.windowSize);
    update();
    return true;
}

void TForm1::ApplyLanguage()
{
    setWindowTitle(ToQString(words_.Title()));
    genCount_->setText(Text(W::GeneralScore));
    quit_->setText(Text(W::ExitToMenu));
    changeName_->setText(Text(W::ChangeName));
    for (QAction* a : popup_->actions())
        if (a->data().isValid()) a->setText(Text(static_cast<W>(a->data().toInt())));
    menu_->Retranslate(settings_.clubView);
    table_->Retranslate();
}

void TForm1::ApplyWindowMode(int mode)
{
    ScaleState scale;
    if (mode == 2) {
        // The window fills the work area; its client size is what is left inside the frame.
        const QRect area = QWidget::screen() ? QWidget::screen()->availableGeometry()
                                             : QRect(0, 0, kDesignWidth, kDesignHeight);
        const QSize frame = frameGeometry().size() - geometry().size();
        scale = ScaleState::ForMode(2, area.width() - frame.width(), area.height() - frame.height());
        move(area.topLeft());
    } else {
        scale = ScaleState::ForMode(mode);
    }
    setFixedSize(scale.clientWidth, scale.clientHeight);
    look_.SetScale(scale);
    loader_->SetScale(scale);
    loader_->LoadBackground(imageSettings_.tableDesign == 1);
    loader_->LoadFaceDeck();
    loader_->LoadMenuPictures();
    // A missing pack reset the choice; the settings keep what is really shown.
    settings_.faceDeck = imageSettings_.faceDeck;
    settings_.backSet = imageSettings_.backSet;
    settings_.backgroundPicture = imageSettings_.picture;
    settings_.backgroundVariant = imageSettings_.variant;
    look_.Reloaded();
    for (QWidget* screenWidget : std::initializer_list<QWidget*> {menu_, table_})
        screenWidget->setGeometry(0, 0, scale.clientWidth, scale.clientHeight);
    menu_->Relayout();
    table_->Relayout();
    update();
}

void TForm1::EndTitleScreen()
{
    if (screen_ != Screen::Title) return;
    BuildMenuScreen();
}

void TForm1::BuildMenuScreen()
{
    screen_ = Screen::Menu;
    table_->hide();
    genCount_->setEnabled(false);
    quit_->setEnabled(false);
    changeName_->setEnabled(false);
    if (QScreen* s = QWidget::screen()) {
        const QRect area = s->availableGeometry();
        move(area.left() + RoundEven((area.width() - width()) / 2.0),
            area.top() + RoundEven((area.height() - height()) / 2.0));
    }
    menu_->Retranslate(settings_.clubView);
    RefreshMembers();
    menu_->show();
    update();
}

void TForm1::RefreshMembers()
{
    const auto list = storage::LoadPlayerList(CurrentList());
    const QFont font = look_.Font(look_.fonts().fixed, FontHeight(11, look_.fonts().fixedPercent), false);
    const QFontMetrics metrics(font);
    std::array<QString, 5> captions;
    for (int slot = 1; slot <= 5; ++slot) {
        if (!list) continue;
        const std::string caption = storage::FittedMemberCaption(
            list->MemberLine(slot), settings_.clubView, [&](std::string_view utf8) {
                return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), utf8.size()));
            });
        captions[slot - 1] = QString::fromStdString(caption);
    }
    menu_->SetMembers(captions);
}

QString TForm1::MemberName() const
{
    return FromCp1251(player_.name20).trimmed();
}

void TForm1::StartGame(int slot)
{
    std::optional<storage::Member> member;
    if (slot >= 1 && slot <= 5) {
        const auto list = storage::LoadPlayerList(CurrentList());
        if (list) member = storage::ParseMemberLine(list->MemberLine(slot));
        if (!member) return; // an empty slot does nothing
    }
    const PlayerEntry entry
        = prompts_.Welcome(slot, member, QString::fromStdString(settings_.lastLanName), std::nullopt);
    if (!entry.lastName.isEmpty()) settings_.lastLanName = entry.lastName.toStdString();
    if (!entry.start) return;
    player_ = entry;
    slot_ = slot;
    ratingBefore_ = member ? member->rating : 0.0;

    screen_ = Screen::Table;
    menu_->hide();
    table_->SetNames({QStringLiteral("PC"), QStringLiteral("PC"), MemberName()});
    table_->show();
    genCount_->setEnabled(true);
    quit_->setEnabled(true);
    changeName_->setEnabled(true);
    update();
    const TableSetup setup {TableMode::Offline, 1, settings_.openCards};
    const int gameNumber = entry.games + 1;
    const int total = entry.total;
    table_->presenter().SetAnimation(settings_.flyingCards);
    table_->presenter().Submit([setup, gameNumber, total](TableFlow& f) {
        f.StartGame(setup, gameNumber, total);
        return Outcome::Done();
    });
}

void TForm1::AfterGame(const GameEnd& end)
{
    ShowWaitNotice(true);
    if (end.completed) {
        const double rating = storage::LocalRating(end.gameNumber - 1, end.localResult, ratingBefore_);
        const storage::HisStr record {
            player_.name20, end.gameNumber, end.localResult, rating, storage::GameKind::Local};
        storage::AppendHistory(
            files_.historyFolder, std::span(&record, 1), storage::StampOf(std::time(nullptr)));
        storage::LocalGame game;
        game.slot = slot_;
        game.name = player_.name20;
        game.password = player_.password5;
        game.gamesBefore = end.gameNumber - 1;
        game.cycleScoreBefore = player_.total;
        game.ratingBefore = ratingBefore_;
        game.result = end.localResult;
        const storage::LocalGameOutcome outcome
            = storage::FinishLocalGame(CurrentList(), game, checks_.noWrite);
        if (outcome.write == storage::ListWrite::Failed) prompts_.Error(Text(W::DiskWriteError));
    } else {
        LeaveGameEarly();
    }
    ShowWaitNotice(false);
    BuildMenuScreen();
}

void TForm1::ShowWaitNotice(bool on)
{
    if (!on) {
        waitNotice_->hide();
        return;
    }
    // "Please, wait..." on its bar in the middle of the window while the result is stored.
    QPixmap picture(350, 80);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.drawImage(QRect(0, 0, 350, 80), look_.Named(QStringLiteral("AdvBar3")));
    p.setFont(look_.Font(look_.fonts().decor, FontHeight(32, look_.fonts().serifPercent), false));
    p.setPen(QColor(255, 0, 0));
    TextCentered(p, Text(W::PleaseWaitDownload), 0, 350, 22);
    p.end();
    waitNotice_->setPixmap(picture);
    waitNotice_->setGeometry(RoundEven(width() / 2.0 - 175), RoundEven(height() / 2.0 - 40), 350, 80);
    waitNotice_->show();
    waitNotice_->raise();
    waitNotice_->repaint();
}

void TForm1::Help()
{
    if (words_.Index() == words::Language::English) prompts_.Information(Text(W::HelpNotInEnglish));
    const std::filesystem::path help = files_.folder / "Corvix.chm";
    if (!std::filesystem::exists(help) || !QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(help))))
        prompts_.Attention(Text(W::CantFindFile) + QStringLiteral(" Corvix.chm"), QString(), QString());
}

void TForm1::LeaveGameEarly()
{
    if (storage::RemoveMember(CurrentList(), slot_, checks_.noWrite) == storage::ListWrite::Failed)
        prompts_.Error(Text(W::DiskWriteError));
}

void TForm1::GeneralScore()
{
    const TableHold hold(table_->presenter());
    const GameRecord& rec = table_->flow().table().rec;
    const int result = GameResult(rec.scores, 3);
    prompts_.GeneralCount(
        MemberName(), storage::LocalCount(rec.gameNumber, result, rec.totalBefore, ratingBefore_));
}

bool TForm1::QuitToMenu()
{
    if (!table_->flow().gameRunning()) return false;
    const TableHold hold(table_->presenter());
    if (!prompts_.AskYesNo(Text(W::LeaveToMenuQuestion) + QLatin1Char('\n') + Text(W::AllDataLost)))
        return false;
    table_->presenter().Submit([](TableFlow& f) { return f.LeaveGame(); });
    return true;
}

void TForm1::ChangeName()
{
    const TableHold hold(table_->presenter());
    const PlayerEntry entry
        = prompts_.Welcome(6, std::nullopt, QString::fromStdString(settings_.lastLanName), MemberName());
    if (!entry.lastName.isEmpty()) settings_.lastLanName = entry.lastName.toStdString();
    if (!entry.start) return;
    if (slot_ >= 1 && slot_ <= 5) {
        auto list = storage::LoadPlayerList(CurrentList());
        if (!list) return;
        std::string line(list->MemberLine(slot_));
        line.replace(0, 20, entry.name20);
        line.replace(44, 15, entry.storedPassword);
        // Removed and inserted in memory and written once, so a failed write never loses the member.
        list->RemoveMember(slot_);
        if (!list->InsertRecord(line, false)) {
            prompts_.Error(Text(W::DiskWriteError));
            return;
        }
        if (storage::SaveList(CurrentList(), *list, checks_.noWrite) == storage::ListWrite::Failed) {
            prompts_.Error(Text(W::DiskWriteError));
            return;
        }
        // The member may have moved: find the new slot by his line.
        for (int s = 1; s <= 5; ++s)
            if (list->MemberLine(s) == line) slot_ = s;
    }
    player_.name20 = entry.name20;
    player_.password5 = entry.password5;
    player_.storedPassword = entry.storedPassword;
    table_->SetName(3, MemberName());
    table_->bar(3).SetBar(MemberName(), 'y');
    prompts_.Information(Text(W::NameChanged) + MemberName());
}

void TForm1::MissingPack(const QString& fileName)
{
    prompts_.Attention(Text(W::CantFindFile) + QLatin1Char(' ') + fileName, QString(), QString());
}

void TForm1::MissingImage(const QString& name)
{
    prompts_.Attention(Text(W::CantFindFile) + QLatin1Char(' ') + name, QString(), QString());
}

void TForm1::PaintTitle(QPainter& p)
{
    p.fillRect(rect(), Qt::black);
    p.save();
    p.scale(width() / double(kDesignWidth), height() / double(kDesignHeight));
    const auto panel = [&](QRect r) {
        p.fillRect(r, QColor(192, 192, 192));
        // A raised bevel at the edge and a sunken one five pixels inside.
        for (int i = 0; i < 2; ++i) {
            const QRect e = r.adjusted(i, i, -i - 1, -i - 1);
            p.setPen(Qt::white);
            p.drawLine(e.topLeft(), e.topRight());
            p.drawLine(e.topLeft(), e.bottomLeft());
            p.setPen(Qt::black);
            p.drawLine(e.bottomLeft(), e.bottomRight());
            p.drawLine(e.topRight(), e.bottomRight());
            const QRect s = r.adjusted(5 + i, 5 + i, -6 - i, -6 - i);
            p.setPen(Qt::black);
            p.drawLine(s.topLeft(), s.topRight());
            p.drawLine(s.topLeft(), s.bottomLeft());
            p.setPen(Qt::white);
            p.drawLine(s.bottomLeft(), s.bottomRight());
            p.drawLine(s.topRight(), s.bottomRight());
        }
    };
    panel(QRect(QPoint(130, 50), QPoint(630, 450)));
    panel(QRect(QPoint(230, 150), QPoint(530, 350)));

    static const QColor palette[] = {{128, 0, 128}, {0, 255, 255}, {255, 128, 64}, {0, 0, 128}, {255, 0, 0},
        {0, 128, 0}, {255, 255, 0}, {0, 0, 255}, {128, 0, 0}, {0, 255, 0}};
    const QString title = ToQString(words_.Title()).toUpper().left(10);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(44);
    big.setBold(true);
    p.setFont(big);
    int x = 381 - 13 * int(title.size());
    for (int i = 0; i < title.size(); ++i) {
        p.setPen(palette[i % 10]);
        p.drawText(x + 26 * i, 175 + QFontMetrics(big).ascent(), title.at(i));
    }
    p.setFont(look_.Font(QStringLiteral("Comic Sans MS"), 24, false));
    p.setPen(QColor(0, 100, 100));
    TextCentered(p, QStringLiteral("V 1.0"), 230, 530, 315);
    const QImage logo = look_.Named(QStringLiteral("Logo"));
    p.drawImage(250, 270, logo);
    p.drawImage(445, 270, logo);
    p.restore();
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (screen_ == Screen::Title) {
        PaintTitle(p);
        return;
    }
    if (tables_.background.isNull())
        p.fillRect(rect(), tables_.windowColour);
    else
        p.drawImage(0, 0, tables_.background);
    if (screen_ == Screen::Menu && !tables_.background.isNull()) {
        const MenuGeometry m = LayoutMenu(look_.scale());
        for (int i = 0; i < 2; ++i)
            p.drawImage(m.sidePictures[i].left, m.sidePictures[i].top, tables_.menuPictures[i]);
    }
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    if (screen_ == Screen::Title) {
        EndTitleScreen();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm1::mousePressEvent(QMouseEvent* e)
{
    if (screen_ == Screen::Title) {
        EndTitleScreen();
        return;
    }
    QWidget::mousePressEvent(e);
}

void TForm1::contextMenuEvent(QContextMenuEvent* e)
{
    // On the table and on the menu; the items that need a game are disabled on the menu.
    if (screen_ != Screen::Title) popup_->popup(e->globalPos());
}

void TForm1::closeEvent(QCloseEvent* e)
{
    if (screen_ == Screen::Table && table_->flow().gameRunning()) {
        const TableHold hold(table_->presenter());
        if (!prompts_.AskYesNo(Text(W::LeaveGameQuestion) + QLatin1Char(' ') + Text(W::AllDataLost))) {
            e->ignore();
            return;
        }
        LeaveGameEarly();
    }
    if (storage::SaveSettings(settings_, files_, checks_.SettingsBlocked()) == storage::SaveOutcome::Failed)
        prompts_.Error(Text(W::CantSaveOptions));
    e->accept();
}

} // namespace corvane
