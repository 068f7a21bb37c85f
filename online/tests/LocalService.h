// The real corvane-service on a free loopback port over SQLite in a folder of its own, stopped at the end.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace corvane::online::testing {

class LocalService {
public:
    LocalService()
    {
        process_.setProgram(QStringLiteral(CORVANE_SERVICE_PATH));
        process_.setArguments({"--port", "0", "--write-rate", "0", "--db", DbUrl(), "--files", FilesFolder()});
        process_.start();
        if (!process_.waitForStarted(10000)) return;
        // "listening on <port>" once it is ready.
        while (process_.waitForReadyRead(10000) || process_.canReadLine()) {
            if (!process_.canReadLine()) continue;
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("listening on "))) {
                port_ = line.mid(13).toInt();
                break;
            }
        }
    }
    ~LocalService()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The database, for the service's admin commands (a news item, a configuration entry).
    QString DbUrl() const { return "sqlite:" + folder_.filePath(QStringLiteral("service.db")); }
    // The downloads folder the service serves (account pictures in its "pictures" folder).
    QString FilesFolder() const { return folder_.filePath(QStringLiteral("files")); }
    // Runs an admin command ("config", "AccPath", <value>; "picture", <nick>, <jpeg>) on the database, or on
    // the downloads folder for a picture; true when it went through.
    bool Admin(const QStringList& command) const
    {
        const bool onFiles = !command.isEmpty() && command.front() == QLatin1String("picture");
        QProcess admin;
        admin.start(QStringLiteral(CORVANE_SERVICE_PATH),
                    QStringList{"admin", onFiles ? "--files" : "--db", onFiles ? FilesFolder() : DbUrl()} + command);
        return admin.waitForFinished(10000) && admin.exitStatus() == QProcess::NormalExit && admin.exitCode() == 0;
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

} // namespace corvane::online::testing
