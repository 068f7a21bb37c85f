#include "DialogAnimation.h"

#include <algorithm>

#include <QLabel>
#include <QMovie>

namespace corvane::windows {

QMovie* PlayAnimation(const QString& name, QLabel* label, bool animate, AnimationRun run, int stillFrame)
{
    auto* movie = new QMovie(QStringLiteral(":/images/") + name, QByteArray(), label);
    // A GIF is read frame after frame: the still frame is reached only through the cache.
    movie->setCacheMode(QMovie::CacheAll);
    label->setMovie(movie);
    if (!movie->isValid()) return movie;
    if (!animate) {
        movie->jumpToFrame(std::clamp(stillFrame - 1, 0, std::max(0, movie->frameCount() - 1)));
        return movie;
    }
    if (run == AnimationRun::Once) {
        // Played once: it rests on its last frame.
        QObject::connect(movie, &QMovie::frameChanged, movie, [movie](int frame) {
            if (frame == movie->frameCount() - 1) movie->setPaused(true);
        });
    }
    movie->start();
    return movie;
}

} // namespace corvane::windows
