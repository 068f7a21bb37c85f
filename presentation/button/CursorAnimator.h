// Shows a pointer on one widget: one of the program's own (animated ones cycle their frames on a
// timer) when the own-cursor option is on, else the system shape given.
#pragma once

#include <QCursor>
#include <QObject>
#include <QTimer>
#include <QVector>
#include <optional>

#include "presentation/button/OwnCursors.h"

class QWidget;

namespace corvane {

// The frames of an own pointer from the built-in pictures; empty when the picture is missing.
QVector<QCursor> OwnCursorFrames(OwnCursor cursor);

class CursorAnimator final : public QObject {
    Q_OBJECT
public:
    // Lives as long as the widget it sets the pointer of.
    explicit CursorAnimator(QWidget* target);

    void Show(OwnCursor own, Qt::CursorShape system, bool useOwn);

    std::optional<OwnCursor> Current() const { return current_; }
    int FrameCount() const { return int(frames_.size()); }
    int Frame() const { return frame_; }

private:
    void Next();

    QWidget* target_;
    QTimer timer_;
    std::optional<OwnCursor> current_;
    QVector<QCursor> frames_;
    int frame_ = 0;
};

} // namespace corvane
