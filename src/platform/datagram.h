#pragma once

#include <string>

#include "platform/files.h"

namespace platform {

/// Sends one UDP datagram, over IPv4 if the host has such an address, and blocks until that host answers. A socket
/// error or a time-out throws `std::system_error`; a name that leads nowhere throws `IoError`.
Bytes ExchangeDatagram(const std::string& host, int port, ByteView request, int timeoutSeconds);

}  // namespace platform
