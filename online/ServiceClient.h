// Posts one service operation at a time and reads its reply. The caller waits, but its thread's event loop
// keeps running (windows paint, timers tick) until the reply, the failure or the time-out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "online/rules/OperationCatalogue.h"
#include "online/rules/ServiceAddresses.h"
#include "online/rules/ServiceAnswer.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane::online {

class RequestWait;

class ServiceClient {
public:
    explicit ServiceClient(ServiceAddresses addresses = ServiceAddresses::BuiltIn());
    ~ServiceClient();
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;

    // Posts the operation with the given fields (markers added, catalogue order) and reads the reply.
    // Every failure is caught here: the answer's outcome says Failed and it holds no record. A call made
    // while another request is in flight (from a timer of the waiting event loop) fails at once.
    ServiceAnswer Perform(Operation operation, const FormFields& given);

    // The bytes of a page or picture fetched by GET (the configuration page, an account picture), or nullopt
    // on any failure, another request in flight included.
    std::optional<std::string> Get(const std::string& address);

    const ServiceAddresses& Addresses() const { return addresses_; }
    // The service address update replaces them; the next request goes to the new ones.
    void SetAddresses(ServiceAddresses addresses) { addresses_ = std::move(addresses); }
    // Told when each request begins and ends; none: nothing is shown.
    void SetWait(RequestWait* wait) { wait_ = wait; }

private:
    // The reply's body in code page 1251, or nullopt on any failure.
    std::optional<std::string> Post(const std::string& address, const std::string& body, ReadTimeout timeout);
    // Waits for the reply with the event loop running and takes its body; nullopt on an error status.
    std::optional<std::string> Finish(QNetworkReply* reply);

    ServiceAddresses addresses_;
    std::unique_ptr<QNetworkAccessManager> network_;
    RequestWait* wait_ = nullptr;
    bool busy_ = false;
};

} // namespace corvane::online
