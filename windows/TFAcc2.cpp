#include "TFAcc2.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "AccountFieldCheck.h"
#include "CharFilter.h"
#include "DialogOk.h"
#include "ProfileRows.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kFontHeight = 14;

} // namespace

TFAcc2::TFAcc2(AccountWork& work, const DialogLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , work_(work)
    , language_(look.language)
{
    setObjectName(QStringLiteral("TFAcc2"));
    setWindowTitle(WordText(W::AboutMe, language_));
    setModal(true);
    setFont(StyleFont(look.serif, kFontHeight, look.serifPercent, false));
    WearColours(this, ColoursFor(DialogDesign::Aristocratic));

    const online::TInfo14& info = work_.Account().user.Info;
    auto* grid = new QGridLayout;
    for (std::size_t row = 0; row < kProfileRows.size(); ++row) {
        const ProfileRow& entry = kProfileRows[row];
        auto* icon = new QLabel(this);
        icon->setPixmap(QPixmap(QStringLiteral(":/images/") + QLatin1String(entry.icon)));
        auto* edit = new QLineEdit(this);
        edit->setMaxLength(kProfileTextLength);
        edit->setValidator(new CharFilter(ProfileCharAllowed, edit));
        const std::string& text = info.*entry.field;
        edit->setText(text == "#" ? QString() : QString::fromStdString(text));
        edit->setMinimumWidth(260);
        edits_[row] = edit;
        const int line = static_cast<int>(row);
        grid->addWidget(icon, line, 0);
        grid->addWidget(new QLabel(WordText(entry.caption, language_), this), line, 1);
        grid->addWidget(edit, line, 2);
    }

    auto* note = new QLabel(WordText(W::InfoVisibleToMembers, language_), this);
    note->setWordWrap(true);
    save_ = MakeDialogButton(WordText(W::UpdateInfo, language_), look.buttons, this);
    save_->setMinimumHeight(34);
    auto* close = MakeOkButton(this, look, 16);
    close->setText(WordText(W::CloseInfo, language_));
    close->setMinimumHeight(34);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, [this] {
        if (!work_.SaveProfile(Edited())) work_.Tell(W::NoConnectAlert);
    });
}

void TFAcc2::Show(QWidget* parent, AccountWork& work, const DialogLook& look)
{
    TFAcc2 window(work, look, parent);
    window.exec();
}

online::TInfo14 TFAcc2::Edited() const
{
    online::TInfo14 info;
    for (std::size_t row = 0; row < kProfileRows.size(); ++row) {
        // A text set from outside the keyboard passed no validator: the signs that cut the record go here too.
        QString text = edits_[row]->text();
        text.removeIf([](QChar ch) { return !ProfileCharAllowed(ch); });
        text = text.trimmed();
        info.*kProfileRows[row].field = text.isEmpty() ? std::string("#") : text.toStdString();
    }
    return info;
}

} // namespace corvane::windows
