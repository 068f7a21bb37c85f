// The computer's own addresses for the welcome window's "To receive the IP-addresses": its interfaces'
// IPv4 addresses and the address the online service sees.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <QString>

namespace corvane {

// The IPv4 addresses of the interfaces that are up, in the order the system lists them.
std::vector<QString> InterfaceAddresses();

// The body of "<service>/get_ip.php", trimmed; empty without a service, on any error and after the
// time-out, so that the window is never held longer.
QString ExternalAddress(const std::string& serviceSite, std::chrono::milliseconds timeout);

} // namespace corvane
