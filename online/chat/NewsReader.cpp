/*
 * Fetches one page at a time with a GET. The reply pointer doubles as the busy flag, and the
 * finished handler clears it before calling done.
 */
#include "NewsReader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace corvane::online {

namespace {

// Handed to setTransferTimeout: a transfer that stays idle for 3000 ms is aborted.
constexpr int kTimeoutMs = 3000;
// A news page is short; a longer answer is not one.
constexpr qint64 kLongestPage = 1 << 20;

} // namespace

NewsReader::NewsReader()
    : network_(std::make_unique<QNetworkAccessManager>())
{
}

NewsReader::~NewsReader()
{
    // Disconnecting first keeps the finished handler, which captures this, from running after
    // destruction.
    if (reply_) {
        reply_->disconnect();
        reply_->abort();
        reply_->deleteLater();
    }
}

void NewsReader::Fetch(const std::string& address, Done done)
{
    const QUrl url(QString::fromStdString(address));
    // A rejected call answers done at once, inside Fetch itself.
    if (reply_ || !url.isValid() || url.scheme().isEmpty()) {
        done(std::nullopt);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    reply_ = network_->get(request);
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this, done = std::move(done)] {
        QNetworkReply* reply = reply_;
        // Cleared before done runs, so Busy() is already false and done may start another fetch.
        reply_ = nullptr;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            done(std::nullopt);
            return;
        }
        // Reads at most 1 << 20 = 1048576 bytes; anything beyond that is dropped.
        const QByteArray bytes = reply->read(kLongestPage);
        done(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
}

} // namespace corvane::online
