/*
 * Sets an application-wide wait cursor on Began and restores the previous cursor on Ended; calls
 * must pair.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace corvane {

void WaitCursor::Began()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void WaitCursor::Ended()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace corvane
