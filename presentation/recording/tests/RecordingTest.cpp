// The recording's parts: the changed area, the GIF writer read back by giflib, and the recorder
// over a plain widget.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "presentation/recording/ChangedArea.h"
#include "presentation/recording/GameRecording.h"
#include "presentation/recording/GifWriter.h"
#include "presentation/recording/SavingNotice.h"
#include "presentation/recording/tests/GifFileReader.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ChangedArea, IsTheBoundingBoxOfEveryDifferingPixel)
{
    struct Case {
        const char* what;
        std::vector<QPoint> changed;
        QRect expected;
    };
    // Each case turns the listed pixels of a 40 by 30 picture red; for two apart the box runs from
    // x 3 to 30 and from y 2 to 20, so it spans the two points' opposite corners.
    const Case cases[] = {
        {"nothing", {}, QRect()},
        {"one pixel", {{5, 7}}, QRect(5, 7, 1, 1)},
        {"the corners", {{0, 0}, {39, 29}}, QRect(0, 0, 40, 30)},
        {"two apart", {{30, 2}, {3, 20}}, QRect(QPoint(3, 2), QPoint(30, 20))},
        {"last column", {{39, 10}, {39, 11}}, QRect(39, 10, 1, 2)},
    };
    const QImage before = Filled({40, 30}, Qt::darkGreen);
    for (const Case& c : cases) {
        QImage after = before;
        for (const QPoint& p : c.changed)
            after.setPixel(p, qRgb(255, 0, 0));
        EXPECT_EQ(ChangedArea(before, after), c.expected) << c.what;
    }
    // A null picture has another size, so the whole of the new one counts as changed.
    EXPECT_EQ(ChangedArea(QImage(), before), before.rect()) << "no previous picture";
    EXPECT_EQ(ChangedArea(Filled({10, 10}, Qt::red), before), before.rect()) << "another size";
}

// A picture with some gradients and many colours, as a table with cards is.
QImage Busy(QSize size, int shift)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 4 + shift) & 255, (y * 3) & 255, ((x ^ y) + shift) & 255));
    return image;
}

// Expects both pictures to be the same size, and returns the largest difference in any one
// channel.
int MaxChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

TEST(GifWriter, FramesReadBackInPlaceWithTheirDelays)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const QSize screen(64, 48);
    const QImage first = Busy(screen, 0);
    const QImage patch = Filled({10, 6}, QColor(200, 30, 40));
    const QImage cornerPiece = Filled({8, 8}, Qt::white);
    {
        GifWriter writer(out, screen);
        ASSERT_FALSE(writer.failed());
        EXPECT_TRUE(writer.Add(first, {0, 0}, 1000));
        // 10 ms rounds to 1 hundredth, the smallest delay written; 1000 ms and 5000 ms give 100
        // and 500.
        EXPECT_TRUE(writer.Add(patch, {20, 30}, 10));
        EXPECT_TRUE(writer.Add(cornerPiece, {60, 44}, 5000)) << "a frame past the edge is clipped";
        EXPECT_TRUE(writer.Add(Filled({1, 1}, Qt::blue), {-5, -5}, 100)) << "wholly outside: nothing to add";
        // Three frames, not four: the blue pixel lies wholly off the screen.
        EXPECT_EQ(writer.frames(), 3);
        EXPECT_TRUE(writer.Close());
    }
    const ReadGif gif = ReadGifBytes(out.data());
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.screen, screen);
    EXPECT_TRUE(gif.loops);
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(gif.frames[0].area, QRect(QPoint(0, 0), screen));
    EXPECT_EQ(gif.frames[1].area, QRect(20, 30, 10, 6));
    // The 8 by 8 piece at (60, 44) keeps only its 4 by 4 part on the 64 by 48 screen.
    EXPECT_EQ(gif.frames[2].area, QRect(60, 44, 4, 4));
    EXPECT_EQ(gif.frames[0].delayHundredths, 100);
    EXPECT_EQ(gif.frames[1].delayHundredths, 1);
    EXPECT_EQ(gif.frames[2].delayHundredths, 500);
    // The palette loses a little of a busy picture and nothing of a plain one.
    EXPECT_LE(MaxChannelDifference(gif.frames[0].picture, first), 24);
    EXPECT_EQ(gif.frames[1].picture, patch);
    const QImage last = gif.ScreenAfter(2);
    // (25, 33) lies inside the patch, which covers x 20 to 29 and y 30 to 35.
    EXPECT_EQ(last.pixel(25, 33), qRgb(200, 30, 40));
    // The screen's bottom-right pixel is in the clipped white piece.
    EXPECT_EQ(last.pixel(63, 47), qRgb(255, 255, 255));
}

TEST(GifWriter, PicturesOfFewColoursAndOfOnePixel)
{
    // Sizes of one pixel, one row and one column; at 1 by 1 the green pixel replaces the only
    // black one, so that frame has a single colour.
    for (const QSize size : {QSize(1, 1), QSize(3, 1), QSize(1, 200), QSize(300, 2)}) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QImage two = Filled(size, Qt::black);
        two.setPixel(0, 0, qRgb(10, 250, 10));
        {
            GifWriter writer(out, size);
            // The few colours fall into separate bins, so each comes back exactly; a single colour
            // is padded to a palette of two entries.
            EXPECT_TRUE(writer.Add(two, {0, 0}, 100));
            EXPECT_TRUE(writer.Add(Filled(size, Qt::yellow), {0, 0}, 100));
            EXPECT_TRUE(writer.Close());
        }
        const ReadGif gif = ReadGifBytes(out.data());
        ASSERT_TRUE(gif.ok) << size.width() << "x" << size.height();
        ASSERT_EQ(gif.frames.size(), 2u);
        EXPECT_EQ(gif.frames[0].picture, two);
        EXPECT_EQ(gif.frames[1].picture, Filled(size, Qt::yellow));
    }
}

// Takes the first bytes, then refuses everything, as a full disk does.
class FullDevice final : public QIODevice {
public:
    explicit FullDevice(qint64 room)
        : room_(room)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        if (room_ <= 0) return -1;
        const qint64 n = std::min(room_, length);
        room_ -= n;
        return n;
    }

private:
    qint64 room_;
};

TEST(GifWriter, AFailedWriteStopsItWithoutHarm)
{
    // Room 0 fails in the header itself; the larger rooms are expected to run out within five busy
    // frames.
    for (const qint64 room : {0, 5, 100, 2000}) {
        FullDevice out(room);
        GifWriter writer(out, {64, 48});
        // A header that failed counts as a failed add, so the loop does not run.
        bool added = !writer.failed();
        for (int i = 0; i < 5 && added; ++i)
            added = writer.Add(Busy({64, 48}, i), {0, 0}, 100);
        EXPECT_FALSE(added) << room;
        EXPECT_TRUE(writer.failed());
        EXPECT_FALSE(writer.Add(Busy({64, 48}, 9), {0, 0}, 100)) << "nothing more after a failure";
        EXPECT_FALSE(writer.Close());
    }
}

// A widget that shows one colour and a moving square.
class Board final : public QWidget {
public:
    explicit Board(QSize size = {120, 90}) { setFixedSize(size); }
    void Move(int x)
    {
        squareX = x;
        update();
    }
    int squareX = 0;

protected:
    // Dark green with a 10 by 10 red square at (squareX, 40), so a move of 10 changes a 20 by 10
    // strip: the old place and the new.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 100, 0));
        p.fillRect(squareX, 40, 10, 10, Qt::red);
    }
};

struct RecordingFixture : ::testing::Test {
    // One folder per process, so runs at the same time share no files.
    fs::path folder = fs::temp_directory_path() / ("corvane-recording-" + std::to_string(::getpid()));
    Board board;
    int failures = 0;
    // A tick of an hour keeps the timer from firing during a test, so frames come only from
    // explicit TakeFrame calls. It is declared after board, so it is destroyed first and saves
    // while the widget still exists.
    GameRecording recording {board, std::chrono::hours(1), [this] { ++failures; }};

    RecordingFixture()
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~RecordingFixture() override { fs::remove_all(folder); }

    // Capture {} is not WholeScreen, so the widget alone is grabbed at its own size.
    GameRecording::Setup Setup(int delayMs = 1000) const { return {folder / "GIFGame", {}, delayMs}; }
    std::vector<fs::path> Files(const fs::path& in) const
    {
        std::vector<fs::path> files;
        if (fs::is_directory(in))
            for (const auto& e : fs::directory_iterator(in))
                files.push_back(e.path());
        return files;
    }
};

TEST_F(RecordingFixture, ChangedScreensBecomeFramesAndTheLastOneStays)
{
    recording.Start(Setup(250));
    ASSERT_TRUE(recording.recording());
    // Repeated positions change nothing and add no frame, so 10, 20 and 30 give three frames after
    // the first look.
    for (int x : {10, 10, 20, 20, 20, 30})
        board.Move(x), recording.TakeFrame();
    const auto saved = recording.Finish();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(recording.recording());
    EXPECT_EQ(Files(folder / "GIFGame"), std::vector<fs::path> {*saved}) << "no temporary file is left";
    const QString name = QString::fromStdString(saved->filename().string());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}\.\d\d\.\d\d-\d\d\.\d\d\.\d\d\.gif$)")).match(name).hasMatch())
        << name.toStdString();
    const auto perms = fs::status(*saved).permissions();
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << "readable like any other file";

    const ReadGif gif = ReadGifFile(*saved);
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.screen, board.size());
    ASSERT_EQ(gif.frames.size(), 4u) << "the first look and three moves";
    EXPECT_EQ(gif.frames[0].area, board.rect());
    // From x 0 to x 10, the old and new places together span x 0 to 19 on rows 40 to 49.
    EXPECT_EQ(gif.frames[1].area, QRect(0, 40, 20, 10)) << "only the square's old and new place";
    for (std::size_t i = 0; i + 1 < gif.frames.size(); ++i)
        EXPECT_EQ(gif.frames[i].delayHundredths, 25);
    // The last frame waits kLastFrameDelayMs, 5000 ms, which is 500 hundredths.
    EXPECT_EQ(gif.frames.back().delayHundredths, 500);
    // All four frames laid over each other must give the board as it is now.
    EXPECT_EQ(gif.ScreenAfter(3), board.grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(failures, 0);
}

TEST_F(RecordingFixture, IdenticalScreensAddNothingToTheFile)
{
    // Starts each time with the square at 0, so both recordings hold the same two frames.
    const auto record = [&](int stills) {
        board.Move(0);
        recording.Start(Setup());
        board.Move(50), recording.TakeFrame();
        for (int i = 0; i < stills; ++i)
            recording.TakeFrame();
        const auto saved = recording.Finish();
        EXPECT_TRUE(saved.has_value());
        const auto bytes = fs::file_size(*saved);
        fs::remove(*saved);
        return bytes;
    };
    // 200 unchanged grabs leave the file exactly as big as none do.
    EXPECT_EQ(record(0), record(200));
}

TEST_F(RecordingFixture, ADealTakesAtMost250Frames)
{
    recording.Start(Setup());
    // Start saw the square at 0, so i = 0 adds nothing; i = 1 to 249 fill the deal to 250 together
    // with the first look, and the other 50 are refused.
    for (int i = 0; i < 300; ++i)
        board.Move(i % 100), recording.TakeFrame();
    recording.DealStarted();
    // The last square recorded is at 49, so each of these 10 moves is new, giving 250 + 10 = 260
    // frames.
    for (int i = 0; i < 10; ++i)
        board.Move(i + 1), recording.TakeFrame();
    const auto saved = recording.Finish(GameRecording::LastLook::Skip);
    ASSERT_TRUE(saved.has_value());
    const ReadGif gif = ReadGifFile(*saved);
    ASSERT_TRUE(gif.ok);
    EXPECT_EQ(gif.frames.size(), 260u);
}

TEST_F(RecordingFixture, AFolderThatCannotBeMadeIsReportedOnce)
{
    { std::ofstream(folder / "GIFGame") << "a file where the folder belongs"; }
    recording.Start(Setup());
    EXPECT_FALSE(recording.recording());
    for (int i = 0; i < 5; ++i)
        board.Move(i), recording.TakeFrame();
    // Finish on a stopped recording returns nothing and does not call failed again, so the count
    // stays at 1.
    EXPECT_FALSE(recording.Finish().has_value());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(fs::is_regular_file(folder / "GIFGame")) << "the file is left alone";
}

TEST_F(RecordingFixture, ADestroyedRecorderLeavesACompleteFile)
{
    {
        // A recorder in its own scope, so its destructor saves before the folder is read.
        GameRecording early(board, std::chrono::hours(1), [this] { ++failures; });
        early.Start(Setup());
        board.Move(60), early.TakeFrame();
    }
    const auto files = Files(folder / "GIFGame");
    ASSERT_EQ(files.size(), 1u);
    const ReadGif gif = ReadGifFile(files[0]);
    ASSERT_TRUE(gif.ok);
    // The first look and the square at 60; the destructor takes no last look.
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.frames.back().delayHundredths, 500);
    EXPECT_EQ(failures, 0);
}

TEST_F(RecordingFixture, TwoRecordingsInOneSecondKeepBothFiles)
{
    for (int i = 0; i < 3; ++i) {
        // Each recording holds only its first look, and names that would coincide get -2 and -3.
        recording.Start(Setup());
        ASSERT_TRUE(recording.Finish().has_value());
    }
    EXPECT_EQ(Files(folder / "GIFGame").size(), 3u);
}

bool LooksRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
}

SavingNotice::Look PlainNotice(const QString& text)
{
    // Twice the notice's 175 by 40, so the paint has to shrink the bar to fit.
    QImage bar(350, 80, QImage::Format_RGB32);
    bar.fill(QColor(0, 0, 200));
    QFont font;
    font.setPixelSize(18);
    return {bar, font, text};
}

TEST(SavingNotice, SitsInTheMiddleWithRedTextOnTheResizedBar)
{
    for (const QSize window : {QSize(760, 500), QSize(401, 301)}) {
        Board board(window);
        board.show();
        SavingNotice notice(board, PlainNotice(QStringLiteral("Creating a GIF...")));
        EXPECT_TRUE(notice.isVisible());
        EXPECT_EQ(notice.geometry(),
            QRect((window.width() - 175) / 2, (window.height() - 40) / 2, 175, 40));
        const QImage shown = notice.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 200)) << "the bar fills it";
        // Checked near both corners, so the stretched bar covers the whole notice.
        EXPECT_EQ(shown.pixel(173, 38), qRgb(0, 0, 200));
        int redAbove = 0, redIn = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                (y < SavingNotice::kTextTop ? redAbove : redIn) += LooksRed(shown.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(redAbove, 0) << "the text starts at its top";
        EXPECT_GT(redIn, 50);
    }
}

// Notes each painting of the notice and whether the recording had been saved by then.
class NoticeWatch final : public QObject {
public:
    explicit NoticeWatch(fs::path folder)
        : folder_(std::move(folder))
    {
        qApp->installEventFilter(this);
    }
    ~NoticeWatch() override { qApp->removeEventFilter(this); }
    int paints = 0;
    int paintsAfterSaving = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Lets every event through, noting only paints of the widget named SavingNotice.
        if (e->type() == QEvent::Paint && qobject_cast<QWidget*>(o) && o->objectName() == "SavingNotice") {
            ++paints;
            // The recording stays a .part file while it is written, so a .gif appears only after
            // the rename.
            for (const auto& entry : fs::directory_iterator(folder_))
                if (entry.path().extension() == ".gif") ++paintsAfterSaving;
        }
        return false;
    }

private:
    fs::path folder_;
};

TEST_F(RecordingFixture, TheNoticeIsPaintedBeforeTheSaveAndIsNotInTheFilm)
{
    struct Case {
        const char* what;
        QString text;
        bool shown;
        bool visible;
    };
    const Case cases[] = {
        {"a notice", QStringLiteral("Creating a GIF..."), true, true},
        {"no text", QString(), false, true},
        {"a hidden window", QStringLiteral("Creating a GIF..."), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board wide(QSize(300, 120));
        wide.setVisible(c.visible);
        // A window not yet on screen paints nothing.
        while (c.visible && !wide.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        GameRecording recorder(wide, std::chrono::hours(1), [this] { ++failures; });
        GameRecording::Setup setup = Setup();
        setup.notice = PlainNotice(c.text);
        recorder.Start(setup);
        // The move to 40 is taken now; the move to 140 is left for Finish's last look.
        wide.Move(40), recorder.TakeFrame();
        wide.Move(140);
        // Watching begins after Start, so the folder exists and only paints during Finish are
        // counted.
        NoticeWatch watch(folder / "GIFGame");
        const auto saved = recorder.Finish();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(watch.paints > 0, c.shown);
        // No paint came after the rename, so the notice was painted before the file was saved.
        EXPECT_EQ(watch.paintsAfterSaving, 0);
        EXPECT_TRUE(wide.findChildren<SavingNotice*>().isEmpty()) << "gone once saved";
        const ReadGif gif = ReadGifFile(*saved);
        ASSERT_TRUE(gif.ok);
        // The first look, 40 and 140 make three frames, and the last screen equals the board
        // without the notice.
        ASSERT_EQ(gif.frames.size(), 3u) << "the last look is taken before the notice";
        EXPECT_EQ(gif.ScreenAfter(2), wide.grab().toImage().convertToFormat(QImage::Format_RGB32));
        fs::remove(*saved);
    }
    EXPECT_EQ(failures, 0);
}

TEST(RecordingName, DateDashTimeWithDots)
{
    EXPECT_EQ(GameRecording::FileName(QDateTime(QDate(2014, 5, 17), QTime(13, 45, 2))),
        QStringLiteral("2014.05.17-13.45.02.gif"));
    // Each field is padded, so 1 December at 0:00:09 gives 2009.12.01-00.00.09.
    EXPECT_EQ(GameRecording::FileName(QDateTime(QDate(2009, 12, 1), QTime(0, 0, 9))),
        QStringLiteral("2009.12.01-00.00.09.gif"));
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    // Set before the QApplication is made, so widgets can be shown and grabbed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
