/*
 * Downloads one pack over HTTP with Qt's network manager, streaming each chunk into a temporary
 * file beside the target. Start checks its inputs, opens the temporary file and connects the
 * reply's signals. Finished runs when the reply ends: it checks the status, length, writes and
 * pack contents, then renames the file over the target. Finish releases the temporary file and
 * clears the callbacks before calling done.
 */
#include "presentation/packs/PackDownload.h"

#include <filesystem>
#include <system_error>

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <QTimer>

#include "presentation/packs/PackFile.h"
#include "presentation/radio/rules/StationList.h"

namespace corvane {

PackDownload::PackDownload(QString site, PackLocator packs, QObject* parent)
    : QObject(parent)
    , site_(std::move(site))
    , packs_(std::move(packs))
    , network_(new QNetworkAccessManager(this))
{
    while (site_.endsWith(QLatin1Char('/'))) site_.chop(1);
}

PackDownload::~PackDownload()
{
    // Disconnecting first stops the abort's finished signal from reaching Finished on an object
    // being destroyed.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    // The temporary file removes itself.
}

bool PackDownload::IsUsablePack(const QString& fileName, const QString& path)
{
    if (fileName.endsWith(QLatin1String(".rad"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = file.readAll();
        return !radio::ParseStationList(std::string_view(bytes.constData(), std::size_t(bytes.size()))).empty();
    }
    return PackFile(path).IsOpen();
}

void PackDownload::Start(const QString& fileName, Progress progress, Done done)
{
    // Failure is sent through a zero-delay timer, so done never runs before Start returns.
    const auto failLater = [done] {
        QTimer::singleShot(0, [done] {
            if (done) done(false);
        });
    };
    // One reply and one temporary file are held at a time, so a running download makes a new Start
    // fail.
    if (Busy() || site_.isEmpty() || fileName.isEmpty()) return failLater();
    target_ = packs_.DownloadTarget(fileName);
    fileName_ = fileName;
    // The temporary file is in the target's folder, so the final rename stays within one folder.
    part_ = std::make_unique<QTemporaryFile>(target_ + QStringLiteral(".XXXXXX.part"));
    if (!part_->open()) {
        part_.reset();
        return failLater();
    }
    progress_ = std::move(progress);
    done_ = std::move(done);
    writeFailed_ = false;
    QNetworkRequest request(QUrl(site_ + PackLocator::DownloadPath(fileName)));
    // Redirects are followed unless they would go from HTTPS to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        const QByteArray chunk = reply_->readAll();
        // A short write only sets the flag. The transfer goes on, and Finished turns the flag into
        // a failure.
        if (part_->write(chunk) != chunk.size()) writeFailed_ = true;
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (progress_) progress_(received, total);
    });
    connect(reply_, &QNetworkReply::finished, this, &PackDownload::Finished);
}

void PackDownload::Finished()
{
    const QByteArray rest = reply_->readAll();
    if (part_->write(rest) != rest.size()) writeFailed_ = true;
    // Only status 200 counts. A redirect's final answer or a partial-content reply fails.
    const bool transferred = reply_->error() == QNetworkReply::NoError
        && reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    // A server that closes early without an error still told us how much it meant to send.
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A missing Content-Length is accepted. If the header says 1000 bytes and the file holds 800,
    // the download fails.
    const bool complete = !length.isValid() || length.toLongLong() == part_->size();
    reply_->deleteLater();
    // Clearing the reply before any callback makes Busy false, so done may start the next
    // download.
    reply_ = nullptr;
    if (!transferred || !complete || writeFailed_ || !part_->flush()) return Fail();
    // The file is closed before the check, which reopens it by path.
    part_->close();
    if (!IsUsablePack(fileName_, part_->fileName())) return Fail();
    // The old pack goes only once the new one is known to be good, in one step that replaces it.
    std::error_code error;
    std::filesystem::rename(part_->fileName().toStdString(), target_.toStdString(), error);
    if (error) return Fail();
    // After the rename the temporary object must not remove anything at its old name.
    part_->setAutoRemove(false);
    Finish(true);
}

void PackDownload::Fail()
{
    Finish(false);
}

void PackDownload::Finish(bool ok)
{
    // Resetting the temporary file deletes a leftover part file on every failure path.
    part_.reset();
    // The callbacks are taken out and cleared before done runs, so done can call Start again.
    const Done done = std::move(done_);
    done_ = nullptr;
    progress_ = nullptr;
    if (done) done(ok);
}

} // namespace corvane
