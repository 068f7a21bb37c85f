// The rules of the welcome window: what it shows first and what an OK with the typed texts leads to.
#pragma once

#include <optional>

#include <QString>

#include "WelcomeResult.h"
#include "storage/MemberLine.h"
#include "words/Entries.h"

namespace corvane::windows {

// What a member line stores: the name in 20 and the password in 5 characters of code page 1251, one
// byte each. The edits hold no more, so that nothing typed is cut later.
inline constexpr int kNameLength = 20;
inline constexpr int kPasswordLength = 5;

enum class WelcomeFocus { Name, Password };

// The window's state as it opens.
struct WelcomeStart {
    QString name;
    bool nameEditable = false;
    bool repeatEnabled = false;
    WelcomeFocus focus = WelcomeFocus::Password;
};

// The outcome of one OK.
struct WelcomeVerdict {
    std::optional<words::W> message; // written into the message label; the window stays open
    WelcomeFocus focus = WelcomeFocus::Name;
    std::optional<QString> lastName; // set when the typed name becomes the last name entered
    std::optional<WelcomeResult> result; // set when the window closes and the game starts
};

class WelcomeCheck {
public:
    // Slots 1-5 are members of the player list, slot 6 a new player.
    WelcomeCheck(int slot, std::optional<storage::Member> member, int language);

    bool ForMember() const { return slot_ >= 1 && slot_ <= 5; }

    // What the window shows first; renaming shows the current name in place of the last name entered.
    WelcomeStart Start(const QString& lastName, const std::optional<QString>& renameCurrentName) const;

    // Runs the checks of OK in their order on the three typed texts.
    WelcomeVerdict Submit(const QString& name, const QString& password, const QString& repeat) const;

private:
    WelcomeVerdict SubmitMember(const QString& name, const QString& password) const;
    WelcomeVerdict SubmitNewPlayer(const QString& name, const QString& password, const QString& repeat) const;

    const int slot_;
    const std::optional<storage::Member> member_;
    const int language_;
};

} // namespace corvane::windows
