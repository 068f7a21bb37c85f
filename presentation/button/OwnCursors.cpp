/*
 * Maps each own pointer to its resource name and to its hot spot within a 32-pixel frame. Values
 * outside the enum give an empty name and hot spot (0, 0).
 */
#include "presentation/button/OwnCursors.h"

namespace corvane {

QString CursorResourceName(OwnCursor cursor)
{
    switch (cursor) {
    case OwnCursor::Arrow: return QStringLiteral("CURARROW");
    case OwnCursor::Hand: return QStringLiteral("CURHAND");
    case OwnCursor::Wait: return QStringLiteral("CURWAIT");
    case OwnCursor::Edit: return QStringLiteral("CUREDIT");
    }
    return {};
}

QPoint CursorHotSpot(OwnCursor cursor)
{
    switch (cursor) {
    case OwnCursor::Arrow: return {1, 1};
    case OwnCursor::Hand: return {10, 1};
    case OwnCursor::Wait:
    case OwnCursor::Edit: return {16, 16};
    }
    return {0, 0};
}

} // namespace corvane
