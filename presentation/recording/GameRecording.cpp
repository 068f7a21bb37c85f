/*
 * Records a game into an animated GIF, one changed rectangle at a time. Start opens a temporary
 * .part file in the setup folder and puts a GifWriter on it. TakeFrame grabs the window or the
 * screen, keeps only the area that differs from previous_, and holds it in pending_ until the next
 * frame decides its delay. Save, reached from Finish or the destructor, writes the pending frame
 * with the long last delay, closes the GIF and renames the file to a dated name. recording() holds
 * exactly while writer_ exists, and Fail drops the writer and the file together.
 */
#include "GameRecording.h"

#include <system_error>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryFile>
#include <QWidget>

#include "presentation/recording/ChangedArea.h"
#include "presentation/recording/GifWriter.h"

namespace corvane {

namespace {

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// A name not taken yet: two games may end within one second.
std::filesystem::path FreeName(const std::filesystem::path& folder, const QString& name)
{
    std::filesystem::path path = folder / name.toStdString();
    // Drops the four-character extension, so a taken 2014.05.17-13.45.02.gif becomes
    // 2014.05.17-13.45.02-2.gif, then -3, and so on.
    const QString stem = name.chopped(4);
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / QStringLiteral("%1-%2.gif").arg(stem).arg(n).toStdString();
    return path;
}

} // namespace

GameRecording::GameRecording(QWidget& window, std::chrono::milliseconds tick, std::function<void()> failed)
    : window_(window)
    , failed_(std::move(failed))
{
    timer_.setObjectName(QStringLiteral("TimerGIF"));
    timer_.setInterval(tick);
    connect(&timer_, &QTimer::timeout, this, &GameRecording::TakeFrame);
}

GameRecording::~GameRecording()
{
    // The window is going: no last look and no notice on it.
    Save(LastLook::Skip, Notice::None);
}

QString GameRecording::FileName(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy.MM.dd-HH.mm.ss")) + QStringLiteral(".gif");
}

void GameRecording::Start(const Setup& setup)
{
    // Ends a running recording first, with its notice and its last look; this does nothing when no
    // recording runs.
    Finish();
    setup_ = setup;
    std::error_code ignored;
    std::filesystem::create_directories(setup.folder, ignored);
    if (!std::filesystem::is_directory(setup.folder, ignored)) {
        Fail();
        return;
    }
    // The temporary file sits in the target folder, so the final rename stays within one folder.
    file_ = std::make_unique<QTemporaryFile>(PathText(setup.folder / "recording-XXXXXX.part"));
    if (!file_->open()) {
        Fail();
        return;
    }
    size_ = FrameSize();
    writer_ = std::make_unique<GifWriter>(*file_, size_);
    if (writer_->failed()) {
        Fail();
        return;
    }
    // A null previous_ makes ChangedArea return the whole picture, so the first frame covers the
    // full screen.
    previous_ = QImage();
    pending_ = QImage();
    framesThisDeal_ = 0;
    TakeFrame();
    if (recording()) timer_.start();
}

void GameRecording::DealStarted()
{
    framesThisDeal_ = 0;
}

QSize GameRecording::FrameSize() const
{
    if (setup_.capture == Capture::WholeScreen)
        if (const QScreen* screen = window_.screen()) return screen->geometry().size();
    return window_.size();
}

QImage GameRecording::Grab() const
{
    QPixmap shot;
    if (setup_.capture == Capture::WholeScreen)
        if (QScreen* screen = window_.screen()) shot = screen->grabWindow(0);
    if (shot.isNull()) {
        // The window alone, where it sits on the screen when the whole screen was asked for.
        QImage canvas(size_, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter p(&canvas);
        const QPoint at = setup_.capture == Capture::WholeScreen ? window_.pos() : QPoint(0, 0);
        p.drawPixmap(QRect(at, window_.size()), window_.grab());
        return canvas;
    }
    QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    // Keeps every frame at the size fixed in Start, even if the screen has changed since.
    if (image.size() != size_) image = image.scaled(size_);
    return image;
}

void GameRecording::TakeFrame()
{
    // Counts the frames since the last Start or DealStarted; the first look after Start counts as
    // one.
    if (!recording() || framesThisDeal_ >= kMaxFramesPerDeal) return;
    const QImage now = Grab();
    const QRect changed = ChangedArea(previous_, now);
    // An unchanged picture adds nothing, and the pending frame waits longer in real time, though
    // its delay stays frameDelayMs.
    if (changed.isEmpty()) return;
    // The waiting frame is written now with frameDelayMs, before pending_ is replaced by the new
    // one.
    if (!WritePending(setup_.frameDelayMs)) {
        Fail();
        return;
    }
    pending_ = now.copy(changed);
    pendingAt_ = changed.topLeft();
    // The whole picture, not the crop, is kept to compare the next grab with.
    previous_ = now;
    ++framesThisDeal_;
}

bool GameRecording::WritePending(int delayMs)
{
    if (pending_.isNull()) return true;
    const bool written = writer_->Add(pending_, pendingAt_, delayMs) && file_->error() == QFileDevice::NoError;
    pending_ = QImage();
    return written;
}

std::optional<std::filesystem::path> GameRecording::Finish(LastLook last)
{
    return Save(last, Notice::Show);
}

std::optional<std::filesystem::path> GameRecording::Save(LastLook last, Notice notice)
{
    // When nothing is recording, no failure is reported either, so failed_ is not called a second
    // time after a Fail.
    if (!recording()) return std::nullopt;
    timer_.stop();
    // The last look before the notice: the film ends on the table, the notice is for the player.
    if (last == LastLook::Take) TakeFrame();
    if (!recording()) return std::nullopt;
    std::optional<std::filesystem::path> saved;
    {
        std::optional<SavingNotice> shown;
        if (notice == Notice::Show && !setup_.notice.text.isEmpty() && window_.isVisible())
            shown.emplace(window_, setup_.notice);
        saved = WriteFile();
    }
    // The notice has gone before a failure is reported.
    if (!saved) Fail();
    return saved;
}

std::optional<std::filesystem::path> GameRecording::WriteFile()
{
    // kLastFrameDelayMs, 5000, becomes 500 hundredths in the file. A failure here leaves writer_
    // and file_ for Fail to drop, which deletes the temporary file.
    if (!WritePending(kLastFrameDelayMs) || !writer_->Close() || !file_->flush()) return std::nullopt;
    // From here recording() is false, even if the rename below fails.
    writer_.reset();
    const std::filesystem::path target = FreeName(setup_.folder, FileName(QDateTime::currentDateTime()));
    // A temporary file is private to its owner; a recording is a file like the others.
    file_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!file_->rename(PathText(target))) return std::nullopt;
    // Without this, resetting the QTemporaryFile would delete the renamed file.
    file_->setAutoRemove(false);
    file_.reset();
    previous_ = QImage();
    return target;
}

void GameRecording::Fail()
{
    timer_.stop();
    writer_.reset();
    file_.reset(); // the temporary file goes with it
    previous_ = QImage();
    pending_ = QImage();
    if (failed_) failed_();
}

} // namespace corvane
