// A badge of the menu ("Qel News!", "Qel Chat!"): a siren, red while something new waits and blue at
// rest, and its caption; a click opens what it announces.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include "presentation/online/ChatDesk.h"

namespace corvane {

class MenuBadge final : public QWidget {
    Q_OBJECT
public:
    MenuBadge(const char* name, QWidget* parent);

    void Set(const QString& caption, Badge state, const QImage& siren, const QFont& font);
    Badge state() const { return state_; }
    const QString& caption() const { return caption_; }
    // The caption's font, made smaller until the caption fits beside the siren.
    QFont CaptionFont() const;
    int CaptionLeft() const { return height() + height() / 6; }

    // The siren of a state: "GSirenaR" when new, else "GSirenaB".
    static QString SirenName(Badge state);

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
    Badge state_ = Badge::Quiet;
    QImage siren_;
    QFont font_;
};

} // namespace corvane
