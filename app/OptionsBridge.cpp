/*
 * Provides the options window's effects that are not written inline: the option icon from the
 * graphics pack, a sound when a player is set, and downloads through a PackDownload built from the
 * form's publisher site and packs.
 */
#include "app/OptionsBridge.h"

#include "presentation/packs/PackFiles.h"

namespace corvane {

OptionsBridge::OptionsBridge(TForm1& form, Prompts& prompts, std::function<void(Sound)> play)
    : form_(form)
    , prompts_(prompts)
    , play_(std::move(play))
    , download_(QString::fromStdString(form.PublisherSite()), form.Packs())
{
}

QImage OptionsBridge::OptionIcon() const
{
    return form_.PackImage(QStringLiteral("GIcon48Opt"), packs::kGraphics);
}

void OptionsBridge::Play(Sound sound)
{
    if (play_) play_(sound);
}

void OptionsBridge::Download(const QString& fileName, Progress progress, Done done)
{
    download_.Start(fileName, std::move(progress), std::move(done));
}

} // namespace corvane
