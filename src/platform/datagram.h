#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace platform {

/// Where datagrams to one host go: a socket address of the system's own form.
struct DatagramPeer {
  int family = 0;
  std::array<unsigned char, 128> address{};
  std::uint32_t size = 0;
};

/// The host's first IPv4 address, or else the last address it lists. A name that leads nowhere throws `IoError`.
DatagramPeer ResolveDatagramPeer(const std::string& host, int port);

/// Sends one UDP datagram from a fresh socket and blocks until the peer answers. A socket error or a time-out throws
/// `std::system_error`.
Bytes ExchangeDatagram(const DatagramPeer& peer, ByteView request, int timeoutSeconds);

}  // namespace platform
