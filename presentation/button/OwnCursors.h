// The program's own mouse pointers: which there are, their picture names and hot spots. Each picture
// is a strip of kCursorSize-square frames; one frame is a still pointer.
#pragma once

#include <QPoint>
#include <QString>

namespace corvane {

inline constexpr int kCursorSize = 32;
inline constexpr int kCursorFrameMs = 100;

enum class OwnCursor { Arrow, Hand, Wait, Edit };
inline constexpr OwnCursor kOwnCursors[] = {OwnCursor::Arrow, OwnCursor::Hand, OwnCursor::Wait, OwnCursor::Edit};

// "CURARROW", "CURHAND", "CURWAIT", "CUREDIT".
QString CursorResourceName(OwnCursor cursor);

// The point of the frame that the pointer points with.
QPoint CursorHotSpot(OwnCursor cursor);

} // namespace corvane
