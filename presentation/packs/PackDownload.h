// Fetches a pack from the publisher's downloads folder into the folder downloads go to. The bytes
// go to a temporary file beside the target, are checked as a whole, and only then renamed into place:
// a broken transfer or a damaged pack leaves what was there untouched and no file behind.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "presentation/packs/PackLocator.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace corvane {

class PackDownload final : public QObject {
    Q_OBJECT
public:
    // site: "http://host[:port]" of the publisher's web server; empty: every download fails.
    PackDownload(QString site, PackLocator packs, QObject* parent = nullptr);
    ~PackDownload() override;

    using Progress = std::function<void(qint64 received, qint64 expected)>;
    using Done = std::function<void(bool ok)>;

    // Starts fetching; done is called once, later, from the event loop. One download at a time: a
    // second start while one runs fails.
    void Start(const QString& fileName, Progress progress, Done done);
    bool Busy() const { return reply_ != nullptr; }

    // Whether bytes saved under `path` are a usable pack of that file name: the resource packs pass
    // the pack check, the station list must hold stations.
    static bool IsUsablePack(const QString& fileName, const QString& path);

private:
    void Finished();
    void Fail();
    void Finish(bool ok);

    QString site_;
    PackLocator packs_;
    QNetworkAccessManager* network_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    std::unique_ptr<QTemporaryFile> part_;
    QString target_;
    QString fileName_;
    Progress progress_;
    Done done_;
    bool writeFailed_ = false;
};

} // namespace corvane
