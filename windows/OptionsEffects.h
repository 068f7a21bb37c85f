// What the options window changes outside itself. Every control writes the settings record and then
// asks for its effect here; the main window's side implements it, a test records the calls.
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QString>

#include "engine/Sounds.h"
#include "storage/Settings.h"

namespace corvane::windows {

class OptionsEffects {
public:
    virtual ~OptionsEffects() = default;

    // The record the controls write at once; it is saved when the program ends.
    virtual storage::Settings& Settings() = 0;

    virtual void ApplyLanguage() = 0; // the main window's texts
    virtual void ResizeWindow() = 0; // the window mode
    virtual void SetMusic() = 0; // starts or stops the tune
    virtual void SetAnimation() = 0; // the menu's animated pictures
    virtual void ApplyCursor() = 0; // own pointers or the system's
    virtual void ApplyButtons() = 0; // the main window's card-style buttons and their touch effect
    virtual void SetNetworkGame() = 0; // the menu's player list and strap
    virtual void ApplyFonts() = 0;
    virtual void RebuildMenu() = 0; // the menu's design, and its repaint
    virtual void CheckRadio() = 0; // the radio check after the list source or a pack changed

    // The deck, back set or background of the settings, loaded; false when its pack is missing (the
    // loader has then put the setting back to the built-in choice and shown the notice).
    virtual bool LoadDeck() = 0;
    virtual bool LoadBacks() = 0;
    virtual bool ReloadBackground() = 0;
    // Four faces of the loaded deck for the sample.
    virtual std::array<QImage, 4> SampleFaces() const = 0;

    // Whether a pack file is present where the program looks for it.
    virtual bool PackPresent(const QString& fileName) const = 0;
    // The graphics pack's option icon, or null when the pack cannot be opened.
    virtual QImage OptionIcon() const = 0;
    // The attention window with one line.
    virtual void Attention(const QString& line) = 0;
    virtual void Play(Sound sound) = 0;
    // The personal data window of the world top ten.
    virtual void Passport() = 0;

    // Fetches a pack; progress reports bytes received and expected (expected -1 while unknown), done
    // whether the pack is in place. Both are called later, from the event loop.
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    using Done = std::function<void(bool ok)>;
    virtual void Download(const QString& fileName, Progress progress, Done done) = 0;
};

} // namespace corvane::windows
