#include "ServiceClient.h"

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

// Clears a flag when the request ends, however it ends.
class InFlight {
public:
    explicit InFlight(bool& busy) : busy_(busy) { busy_ = true; }
    ~InFlight() { busy_ = false; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    bool& busy_;
};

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
    const InFlight inFlight(busy_);
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("QelSpecAccess"));
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(static_cast<int>((timeout == ReadTimeout::Short ? kShortTimeout : kClientTimeout).count()));

    QNetworkReply* const reply = network_->post(request, QByteArray::fromStdString(body));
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
