#include "WelcomePlacement.h"

namespace corvane::windows {

namespace {

constexpr int kGap = 10; // between the header and the first row, and above the message
constexpr int kMessageToButtons = 28;
constexpr int kButtonsToBottom = 12;

int HeaderHeightOf(DialogDesign shown)
{
    return HeaderPicturesFor(shown, WelcomePictureNames(WelcomeForm::Offline), {}).height;
}

} // namespace

WelcomePlacement WelcomePlacementFor(DialogDesign shown, WelcomeForm form)
{
    WelcomePlacement at;
    at.design = shown;
    at.form = form;
    at.clientWidth = kWelcomeWidth;
    at.headerHeight = HeaderHeightOf(shown);
    // Design 4 hides the header but keeps the room the pack's title takes in design 3.
    const int header = shown == DialogDesign::Purple ? HeaderHeightOf(DialogDesign::Ribbons) : at.headerHeight;
    at.pictureTop = header + kGap;
    at.rowsTop = at.pictureTop;
    const int rowsEnd = at.rowsTop + 3 * kWelcomeRowStep;
    at.lanTop = form == WelcomeForm::Lan ? rowsEnd + kGap / 2 : 0;
    at.messageTop = form == WelcomeForm::Lan ? at.lanTop + kWelcomeLanHeight + kGap / 2 : rowsEnd;
    at.buttonTop = at.messageTop + kMessageToButtons;
    at.clientHeight = at.buttonTop + kWelcomeButtonHeight + kButtonsToBottom;
    return at;
}

DialogPictureNames WelcomePictureNames(WelcomeForm form)
{
    return {QStringLiteral("Welcome"), QStringLiteral("GFormPw"), 300,
        form == WelcomeForm::Lan ? QStringLiteral("GFormPwLan") : QString()};
}

} // namespace corvane::windows
