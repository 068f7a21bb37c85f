/*
 * Builds the modal "about me" dialog with an icon, a caption and an edit for each of the fourteen
 * profile rows. The edits are filled from the member's TInfo14 record through the rows' member
 * pointers. The save button hands the record built by Edited to AccountWork, with "#" standing for
 * each empty field.
 */
#include "TFAcc2.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "AccountFieldCheck.h"
#include "BodyPlacement.h"
#include "CharFilter.h"
#include "DialogOk.h"
#include "ProfileRows.h"
#include "WordText.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kFontHeight = 14;
constexpr int kClientWidth = 460;
constexpr int kBodyHeight = 478;
constexpr int kButtonHeight = 36;

} // namespace

TFAcc2::TFAcc2(AccountWork& work, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, DialogPictureNames(QStringLiteral("AboutMe"), QStringLiteral("GFormInfo"), kBodyHeaderWidth),
          (kClientWidth - kBodyHeaderWidth) / 2, parent)
    , work_(work)
    , language_(look.language)
{
    const BodyPlacement at = BodyPlacementFor(frame().shown(), kClientWidth, kBodyHeight, kButtonHeight);
    setObjectName(QStringLiteral("TFAcc2"));
    setWindowTitle(WordText(W::AboutMe, language_));
    setModal(true);
    setFont(StyleFont(look.serif, kFontHeight, look.serifPercent, false));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::AboutMe, language_));
    auto* body = new QWidget(this);
    body->setGeometry(8, at.bodyTop, kClientWidth - 16, kBodyHeight);
    // The body takes the text palette the frame gives for the dialog's palette, so the captions
    // follow the design's colours.
    body->setPalette(frame().TextPalette(palette()));

    // The record is read once here; a later save does not reload the edits from the account.
    const online::TInfo14& info = work_.Account().user.Info;
    auto* grid = new QGridLayout;
    for (std::size_t row = 0; row < kProfileRows.size(); ++row) {
        const ProfileRow& entry = kProfileRows[row];
        auto* icon = new QLabel(body);
        icon->setPixmap(QPixmap(QStringLiteral(":/images/") + QLatin1String(entry.icon)));
        auto* edit = new QLineEdit(body);
        edit->setMaxLength(kProfileTextLength);
        edit->setValidator(new CharFilter(ProfileCharAllowed, edit));
        // The row's member pointer picks the field, and the service's "#" placeholder shows as an
        // empty edit.
        const std::string& text = info.*entry.field;
        edit->setText(text == "#" ? QString() : QString::fromStdString(text));
        edit->setMinimumWidth(260);
        // The edits are kept in row order, which Edited relies on to write each text back to the
        // same field.
        edits_[row] = edit;
        const int line = static_cast<int>(row);
        grid->addWidget(icon, line, 0);
        grid->addWidget(new QLabel(WordText(entry.caption, language_), body), line, 1);
        grid->addWidget(edit, line, 2);
    }

    auto* note = new QLabel(WordText(W::InfoVisibleToMembers, language_), body);
    note->setWordWrap(true);
    save_ = MakeDialogButton(WordText(W::UpdateInfo, language_), look.buttons, this);
    save_->setGeometry(12, at.buttonTop, 180, kButtonHeight);
    auto* close = MakeOkButton(this, look, 16, at.design);
    close->setText(WordText(W::CloseInfo, language_));
    close->setGeometry(kClientWidth - 152, at.buttonTop, 140, kButtonHeight);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addStretch();

    connect(save_, &QPushButton::clicked, this, [this] {
        // A failed save shows the no-connection alert; the window stays open either way.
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
        // An edit left empty after filtering and trimming is sent as "#", the placeholder the
        // constructor shows as empty.
        info.*kProfileRows[row].field = text.isEmpty() ? std::string("#") : text.toStdString();
    }
    return info;
}

} // namespace corvane::windows
