// Fetches the news page in the background: the menu's check must never hold the window, and a failed
// fetch only means no news.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane::online {

class NewsReader {
public:
    // The page's text (UTF-8), or none when the fetch failed.
    using Done = std::function<void(std::optional<std::string> page)>;

    NewsReader();
    ~NewsReader();
    NewsReader(const NewsReader&) = delete;
    NewsReader& operator=(const NewsReader&) = delete;

    // One fetch at a time: a call while one is on its way is answered at once with none.
    void Fetch(const std::string& address, Done done);
    bool Busy() const { return reply_ != nullptr; }

private:
    std::unique_ptr<QNetworkAccessManager> network_;
    QNetworkReply* reply_ = nullptr;
};

} // namespace corvane::online
