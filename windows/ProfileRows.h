// The profile window's fourteen rows in the order of the profile record: each row's caption, icon and
// field.
#pragma once

#include <array>
#include <string>

#include "online/rules/ServiceRecords.h"
#include "words/Entries.h"

namespace corvane::windows {

// One profile line: the caption word, the name of a built-in picture under the images resource,
// and a pointer to the TInfo14 member the line edits.
struct ProfileRow {
    words::W caption;
    const char* icon; // a built-in picture
    // As a pointer to member, a window reads and writes the record through info.*field, so the
    // rows need no code per field.
    std::string online::TInfo14::*field;
};

// The array order is the on-screen order of the rows and the index of TFAcc2's edits. Each entry
// names a different field, so reading all the rows back fills each listed field once.
inline constexpr std::array<ProfileRow, 14> kProfileRows{{
    {words::W::YourFirstName, "GAcName1", &online::TInfo14::Name1},
    {words::W::YourLastName, "GAcName2", &online::TInfo14::Name2},
    {words::W::BriefInformation, "GAcAbout", &online::TInfo14::About},
    {words::W::YourPhone, "GAcTelephone", &online::TInfo14::Telephone},
    {words::W::YourEmail, "GAcEMail", &online::TInfo14::EMailO},
    {words::W::YourWebSite, "GAcWebSite", &online::TInfo14::WebSite},
    {words::W::YourSkype, "GAcSkype", &online::TInfo14::Skype},
    {words::W::YourOk, "GAcOK", &online::TInfo14::OK},
    {words::W::YourVk, "GAcVK", &online::TInfo14::VK},
    {words::W::YourTelegram, "GAcTelegram", &online::TInfo14::Telegram},
    {words::W::YourFacebook, "GAcFaceBook", &online::TInfo14::FaceBook},
    {words::W::YourTwitter, "GAcTwitter", &online::TInfo14::Twitter},
    {words::W::YourInstagram, "GAcInstagramm", &online::TInfo14::Instagramm},
    {words::W::YourYouTube, "GAcYouTube", &online::TInfo14::YouTube},
}};

} // namespace corvane::windows
