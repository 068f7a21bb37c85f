#include "TFormCount.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CountRows.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kCaptionHeight = 16;
constexpr int kValueHeight = 24;

QFont SerifAt(const QFont& serif, int pixelHeight)
{
    QFont font = serif;
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

// Fills the caption, the heading and the seven caption/value pairs.
TFormCount::TFormCount(const QString& playerName, const storage::TCount& count, int language,
    const QFont& serifFont, QWidget* parent, const DialogButtons& buttons)
    : QDialog(parent)
{
    setWindowTitle(WordText(W::PlayerGameInfo, language) + QStringLiteral(":  ") + playerName);
    setModal(true);

    heading_ = new QLabel(WordText(W::InformationAboutGame, language), this);
    QFont headingFont = SerifAt(serifFont, kCaptionHeight);
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    heading_->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    const auto rows = CountRows(count);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        captions_[i] = new QLabel(WordText(rows[i].caption, language), this);
        captions_[i]->setFont(SerifAt(serifFont, kCaptionHeight));
        values_[i] = new QLabel(QString::fromStdString(rows[i].value), this);
        values_[i]->setFont(SerifAt(serifFont, kValueHeight));
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(captions_[i], static_cast<int>(i), 0);
        grid->addWidget(values_[i], static_cast<int>(i), 1);
    }

    ok_ = MakeDialogButton(WordText(W::Ok, language), buttons, this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(heading_);
    column->addLayout(grid);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormCount::Show(QWidget* parent, const QString& playerName, const storage::TCount& count, int language,
    const QFont& serifFont, const DialogButtons& buttons)
{
    TFormCount window(playerName, count, language, serifFont, parent, buttons);
    window.exec();
}

} // namespace corvane::windows
