// The game recording: while a game is played, a frame of the main window (or of the whole screen)
// every tick of `TimerGIF` and whenever the table has shown a step, written at once into an animated
// GIF in the folder "GIFGame". The file takes its name when the game leaves the table; until then it
// is a temporary file beside it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include "presentation/recording/SavingNotice.h"

class QTemporaryFile;
class QWidget;

namespace corvane {

class GifWriter;

class GameRecording final : public QObject {
    Q_OBJECT
public:
    enum class Capture { MainWindow = 1, WholeScreen = 2 };
    struct Setup {
        std::filesystem::path folder; // "GIFGame" beside the program; made when missing
        Capture capture = Capture::MainWindow;
        int frameDelayMs = 1000;
        // Shown while the file is saved; no text, no notice.
        SavingNotice::Look notice;
    };
    enum class LastLook { Take, Skip };

    static constexpr std::chrono::milliseconds kTick {100};
    static constexpr int kMaxFramesPerDeal = 250;
    static constexpr int kLastFrameDelayMs = 5000;

    // failed is called once when a recording cannot be written; that recording has then stopped.
    GameRecording(QWidget& window, std::chrono::milliseconds tick, std::function<void()> failed);
    ~GameRecording() override; // finishes a running recording without a last look

    // Starts recording (a running one is finished first) and takes the first frame.
    void Start(const Setup& setup);
    // A new deal may add kMaxFramesPerDeal frames again.
    void DealStarted();
    // Appends what is shown now unless it is what the last frame showed.
    void TakeFrame();
    // Ends the recording: the last frame stays kLastFrameDelayMs, the file gets its name, the notice
    // of the setup is shown meanwhile. The path of the saved file; none when nothing was recording or
    // the file could not be saved.
    std::optional<std::filesystem::path> Finish(LastLook last = LastLook::Take);

    bool recording() const { return writer_ != nullptr; }
    // yyyy.mm.dd-hh.nn.ss.gif
    static QString FileName(const QDateTime& when);

private:
    enum class Notice { Show, None };
    std::optional<std::filesystem::path> Save(LastLook last, Notice notice);
    // Writes what is pending and the trailer and gives the file its name; none on any failure.
    std::optional<std::filesystem::path> WriteFile();
    QImage Grab() const;
    QSize FrameSize() const;
    bool WritePending(int delayMs);
    void Fail();

    QWidget& window_;
    QTimer timer_;
    std::function<void()> failed_;
    Setup setup_;
    QSize size_;
    // The file before the writer: the writer's last words go to a file still open.
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<GifWriter> writer_;
    QImage previous_;
    // A frame waits for the next one, which tells its delay (the last one stays longer).
    QImage pending_;
    QPoint pendingAt_;
    int framesThisDeal_ = 0;
};

} // namespace corvane
