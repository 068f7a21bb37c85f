/*
 * Runs the real ServiceServer inside the test process. The constructor asks for port 0 so that
 * Bind reports the port it got, then serves on a background thread. The destructor stops the
 * server and joins that thread. Post and Get each open a new httplib client to that port.
 */
#include "RunningService.h"

namespace corvane::server::testing {

RunningService::RunningService(DbUrl db, std::filesystem::path files, double writesPerSecond, double writeBurst)
{
    ServiceConfig config;
    config.port = 0;
    config.db = std::move(db);
    config.files = std::move(files);
    config.writesPerSecond = writesPerSecond;
    config.writeBurst = writeBurst;
    server_ = std::make_unique<ServiceServer>(config);
    port_ = server_->Bind();
    // The thread starts only when Bind gave a positive port. The lambda captures this, which is
    // why the destructor joins before the object goes.
    if (port_ > 0) thread_ = std::thread([this] { server_->Serve(); });
}

RunningService::~RunningService()
{
    // Stop comes before the join, which waits for Serve to return on its thread.
    server_->Stop();
    if (thread_.joinable()) thread_.join();
}

std::string RunningService::Post(const std::string& path, const std::string& body, const std::string& cookie) const
{
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30, 0);
    // Every POST sends this User-Agent, plus a Cookie header only when one is given.
    httplib::Headers headers{{"User-Agent", "QelSpecAccess"}};
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    const httplib::Result result = client.Post(path.c_str(), headers, body, "application/x-www-form-urlencoded");
    // The httplib error's name goes into the text, so a failed request can be told apart from a
    // real reply.
    if (!result) return "<no reply: " + httplib::to_string(result.error()) + ">";
    return result->body;
}

httplib::Result RunningService::Get(const std::string& path) const
{
    httplib::Client client("127.0.0.1", port_);
    return client.Get(path.c_str());
}

} // namespace corvane::server::testing
