#include "ServiceClient.h"

#include "RequestWait.h"
#include "online/rules/RequestForm.h"
#include "storage/Cp1251.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <chrono>

namespace corvane::online {

namespace {

using namespace std::chrono_literals;

// The reads whose windows would otherwise wait long on a slow service.
constexpr auto kShortTimeout = 3000ms;
// Every other request: long enough for a slow service, but a dead one never holds the game for ever.
constexpr auto kClientTimeout = 15000ms;

// Marks the client busy and shows the wait while a request runs, and clears both however it ends.
class InFlight {
public:
    InFlight(bool& busy, RequestWait* wait) : busy_(busy), wait_(wait)
    {
        busy_ = true;
        if (wait_) wait_->Began();
    }
    ~InFlight()
    {
        if (wait_) wait_->Ended();
        busy_ = false;
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    bool& busy_;
    RequestWait* wait_;
};

QNetworkRequest RequestTo(const QUrl& url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("QelSpecAccess"));
    request.setRawHeader("Accept", "text/html, */*");
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    return request;
}

} // namespace

ServiceClient::ServiceClient(ServiceAddresses addresses)
    : addresses_(std::move(addresses)), network_(std::make_unique<QNetworkAccessManager>())
{
    // The login's session cookie goes with every later request of this client.
    network_->setCookieJar(new QNetworkCookieJar(network_.get()));
}

ServiceClient::~ServiceClient() = default;

ServiceAnswer ServiceClient::Perform(Operation operation, const FormFields& given)
{
    const OperationInfo& info = InfoOf(operation);
    if (busy_) return {};
    const std::string body = FormBody(info.form, OrderedFields(info, given));
    const std::optional<std::string> reply = Post(addresses_.For(info.endpoint), body, info.timeout);
    if (!reply) return {};
    return ReadAnswer(info.reply, storage::Utf8FromCp1251(*reply));
}

std::optional<std::string> ServiceClient::Post(const std::string& address, const std::string& body,
                                               ReadTimeout timeout)
{
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    QNetworkRequest request = RequestTo(url, timeout == ReadTimeout::Short ? kShortTimeout : kClientTimeout);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const InFlight inFlight(busy_, wait_);
    return Finish(network_->post(request, QByteArray::fromStdString(body)));
}

std::optional<std::string> ServiceClient::Get(const std::string& address)
{
    if (busy_) return std::nullopt;
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    const InFlight inFlight(busy_, wait_);
    return Finish(network_->get(RequestTo(url, kShortTimeout)));
}

std::optional<std::string> ServiceClient::Finish(QNetworkReply* reply)
{
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply,
                                                                          [](QNetworkReply* r) { r->deleteLater(); });
    if (!reply->isFinished()) {
        // A local loop: the window that asked keeps painting while it waits.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (reply->error() != QNetworkReply::NoError) return std::nullopt;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300) return std::nullopt;
    return reply->readAll().toStdString();
}

} // namespace corvane::online
