/*
 * Collects the addresses the welcome window offers. These are the IPv4 addresses of the interfaces
 * that are up, and the address the service sees, fetched by a short blocking request inside a
 * local event loop.
 */
#include "LanAddresses.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>

namespace corvane {

std::vector<QString> InterfaceAddresses()
{
    std::vector<QString> addresses;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp)) continue;
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) addresses.push_back(entry.ip().toString());
    }
    return addresses;
}

QString ExternalAddress(const std::string& serviceSite, std::chrono::milliseconds timeout)
{
    if (serviceSite.empty()) return {};
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QString::fromStdString(serviceSite) + QStringLiteral("/get_ip.php")));
    // The time limit applies twice, to the transfer and to the loop, so the wait ends at whichever
    // comes first.
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished skips the loop.
    if (!reply->isFinished()) loop.exec();
    QString address;
    // Only a finished reply with no error and HTTP status 200 gives text; anything else leaves the
    // address empty.
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        address = QString::fromUtf8(reply->readAll()).trimmed();
    // Aborting stops a reply that has not finished before it is deleted later.
    reply->abort();
    reply->deleteLater();
    // A page that is no address (an error page, a long text) is not shown as one.
    if (address.size() > 45 || address.contains(QLatin1Char('<'))) return {};
    return address;
}

} // namespace corvane
