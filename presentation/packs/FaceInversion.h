// Packs store every face with an elliptical region inverted; inverting it again restores the picture.
#pragma once

#include <QImage>

namespace corvane {

// The ellipse inside the face, 10 pixels in from every edge: (10, 10)-(59, 84) on a 69 x 94 face,
// (10, 10)-(136, 188) on a wide large one, (10, 10)-(116, 188) on a narrow large one.
QRect FaceEllipseBounds(QSize faceSize);

// Inverts the colour of every pixel whose centre lies in the ellipse; alpha is kept.
// Applying it twice gives back the original pixels.
void InvertFaceEllipse(QImage& face);

} // namespace corvane
