// The options window's effects on the main window: each change is handed to TForm1, downloads go
// through PackDownload into the folder packs are downloaded to.
#pragma once

#include <functional>

#include "engine/Sounds.h"
#include "presentation/Prompts.h"
#include "presentation/TForm1.h"
#include "presentation/packs/PackDownload.h"
#include "windows/OptionsEffects.h"

namespace corvane {

// Each change method reports to TForm1 as a single OptionChange value, and the reload methods pass
// on the form's bool result.
class OptionsBridge final : public windows::OptionsEffects {
public:
    // play: how a sound is heard; none: silent.
    OptionsBridge(TForm1& form, Prompts& prompts, std::function<void(Sound)> play);

    // The options window edits the form's own settings in place through this reference.
    storage::Settings& Settings() override { return form_.EditSettings(); }
    void ApplyLanguage() override { form_.OptionChanged(OptionChange::Language); }
    void ResizeWindow() override { form_.OptionChanged(OptionChange::WindowSize); }
    void SetMusic() override { form_.OptionChanged(OptionChange::Music); }
    void SetAnimation() override { form_.OptionChanged(OptionChange::Animation); }
    void ApplyCursor() override { form_.OptionChanged(OptionChange::Cursor); }
    void ApplyButtons() override { form_.OptionChanged(OptionChange::Buttons); }
    void SetNetworkGame() override { form_.OptionChanged(OptionChange::NetworkGame); }
    void ApplyFonts() override { form_.OptionChanged(OptionChange::Fonts); }
    void RebuildMenu() override { form_.OptionChanged(OptionChange::Menu); }
    void CheckRadio() override { form_.OptionChanged(OptionChange::Radio); }
    // These three reload one image choice through the form.
    bool LoadDeck() override { return form_.ReloadChosen(ImageChoice::FaceDeck); }
    bool LoadBacks() override { return form_.ReloadChosen(ImageChoice::Backs); }
    bool ReloadBackground() override { return form_.ReloadChosen(ImageChoice::Background); }
    std::array<QImage, 4> SampleFaces() const override { return form_.SampleFaces(); }
    // A pack counts as present when the locator's Find gives a non-empty result for the file name.
    bool PackPresent(const QString& fileName) const override { return !form_.Packs().Find(fileName).isEmpty(); }
    QImage OptionIcon() const override;
    // A one-line attention box: the second and third lines are left empty.
    void Attention(const QString& line) override { prompts_.Attention(line, QString(), QString()); }
    void Play(Sound sound) override;
    // The passport button opens the account window through the form.
    void Passport() override { form_.OpenAccount(); }
    void Download(const QString& fileName, Progress progress, Done done) override;

private:
    TForm1& form_;
    Prompts& prompts_;
    std::function<void(Sound)> play_;
    // Download hands each request to Start on this member, which was built from the form's
    // publisher site and packs.
    PackDownload download_;
};

} // namespace corvane
