// corvane: the game.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/AccountBridge.h"
#include "app/TournamentBridge.h"
#include "app/ChatBridge.h"
#include "app/DialogPrompts.h"
#include "lan/sockets/SocketNetwork.h"
#include "app/GraphicsPackPictures.h"
#include "app/OptionsBridge.h"
#include "app/WaitCursor.h"
#include "app/ResultsBridge.h"
#include "app/ServiceStatistics.h"
#include "online/ServiceClient.h"
#include "online/rules/ClubAccount.h"
#include "online/rules/ServiceAddresses.h"
#include "presentation/FontSubstitutes.h"
#include "presentation/TForm1.h"
#include "presentation/radio/MpvStream.h"
#include "presentation/sound/AudioSinkOutput.h"
#include "presentation/sound/PlaySoundRes.h"
#include "presentation/sound/MusicPlayerFluid.h"
#include "resources/Images.h"
#include "resources/help/HelpResources.h"
#include "storage/Settings.h"
#include "windows/TFormOptions.h"
#include "windows/TFormServerInfo.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    corvane::InitImages();
    corvane::InitHelp();
    corvane::InstallFontSubstitutes();

    corvane::TForm1* window = nullptr;
    corvane::DialogPrompts prompts([&] { return static_cast<QWidget*>(window); },
        [&] { return window ? window->settings().language : 0; },
        [&] {
            QFont f(window ? QString::fromStdString(window->settings().fontSerif)
                           : QStringLiteral("Comic Sans MS"));
            return f;
        },
        [&] { return window ? corvane::storage::DialogDesign(window->settings()) : 1; },
        [&] {
            return window ? corvane::windows::DialogButtons {window->settings().newButtons, window->ButtonTouch()}
                          : corvane::windows::DialogButtons {};
        },
        [&] { return window ? window->settings() : corvane::storage::Settings {}; },
        corvane::GraphicsPackPictures(corvane::PackLocator::Standard()));
    // The club for this run: one service client (one request at a time) and the account it serves.
    corvane::online::ServiceClient service;
    corvane::online::ClubAccount account;
    // While a request runs, the windows show the wait cursor.
    corvane::WaitCursor waitCursor;
    service.SetWait(&waitCursor);
    corvane::TForm1::Options options;
    // Packs, music and the station list come from the local service, which also tells the address it sees.
    const std::string site(corvane::online::kBuiltInBase);
    options.publisherSite = site;
    prompts.SetSites(site, site);
    options.programFolder = QCoreApplication::applicationDirPath().toStdString();
    options.temporaryFolder = QDir::tempPath().toStdString();
    // The sound setting and the language are read at every sound, so the options window's changes count.
    corvane::AudioSinkOutput speaker;
    corvane::PlaySoundRes sounds(speaker,
        {[&] { return window && window->settings().sound; }, [&] { return window ? window->settings().language : 0; }});
    options.sounds = &sounds;
    prompts.SetSounds([&](corvane::Sound sound) { sounds.Play(sound, [] {}); });
    prompts.SetAnimation([&] { return !window || window->settings().animation; });
    corvane::FluidMusicPlayer music;
    options.music = &music;
    // The radio and the music player play through the system's sound output.
    corvane::radio::MpvStream radioStream;
    corvane::radio::MpvStream musicStream;
    options.radioStream = &radioStream;
    options.musicStream = &musicStream;
    // The LAN table listens on every IPv4 interface.
    corvane::lan::SocketNetwork network;
    options.network = &network;
    // The menu's statistics panel and the club's results go through the same client.
    corvane::ServiceStatistics statistics(service);
    options.statistics = &statistics;
    corvane::ResultsBridge results(service, account, prompts,
        {[&] { return static_cast<QWidget*>(window); }, [&](corvane::Sound sound) { sounds.Play(sound, [] {}); }});
    options.results = &results;
    // The chat and news files lie beside the other games' of the family, above the program's folder.
    corvane::ChatBridge chat(service,
        {std::filesystem::path(options.programFolder).parent_path(), site + "/qel/news.php",
            [&] { return static_cast<QWidget*>(window); }, [&] { return prompts.Look(); },
            [&] { return window ? window->settings() : corvane::storage::Settings {}; },
            [&](corvane::Sound sound) { sounds.Play(sound, [] {}); }, [&](const QString& text) { prompts.Information(text); },
            [&] {
                if (!window) return;
                const auto data = corvane::windows::TFormServerInfo::Edit(
                    window, corvane::windows::PersonalDataOf(window->settings()), prompts.Look());
                if (data) corvane::windows::StorePersonalData(window->EditSettings(), *data);
            }});
    options.chat = &chat;
    // The account: the settings' service address update, the login remembered beside the family's games, the
    // account window.
    corvane::AccountBridge accountDesk(service, account, corvane::storage::AccountFile::Beside(options.programFolder),
        prompts, [&] { return static_cast<QWidget*>(window); }, [&] { return prompts.Look(); });
    options.account = &accountDesk;
    accountDesk.SetDesignLost([&] { prompts.DesignKept(true); });
    // The online tournament: its window, the seat at the game server's table, the players' pictures.
    corvane::TournamentBridge tournament(service, account, prompts, network,
        {[&] { return static_cast<QWidget*>(window); }, [&](corvane::Sound sound) { sounds.Play(sound, [] {}); },
            [&](std::shared_ptr<corvane::lan::OnlineSeat> seat) {
                if (window) window->SitDownOnline(std::move(seat));
            },
            options.programFolder, [&] { return prompts.Look(); }, {}});
    options.tournament = &tournament;
    // A game for the global rating opens the account window first.
    results.SetAccountWindow([&] { accountDesk.ShowAccount(); });
    corvane::TForm1 form(options, prompts);
    window = &form;
    // A dialog whose design needed the missing graphics pack takes the setting back to design 1.
    prompts.SetDesignLost([&] { corvane::storage::SetDialogDesign(form.EditSettings(), 1); });
    prompts.SetOptions([&](const corvane::windows::DialogLook& look, corvane::windows::RememberedPage& page) {
        corvane::OptionsBridge effects(form, prompts, [&](corvane::Sound sound) { sounds.Play(sound, [] {}); });
        corvane::windows::TFormOptions::Open(&form, effects, look, page);
    });
    form.show();
    if (!form.StartUp()) return 1;
    return app.exec();
}
