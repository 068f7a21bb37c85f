// The account picture as the account window shows it: the member's picture, or the stand-in for a man or
// a woman, inside the frame "GAcFrame".
#pragma once

#include <QImage>
#include <QString>

namespace corvane::windows {

// picture: the downloaded one, null when there is none; sex "F" takes the woman's stand-in.
QImage FramedAccountPicture(const QImage& picture, const QString& sex);

} // namespace corvane::windows
