/*
 * Resolves a host into a plain copy of its socket address, then exchanges single UDP datagrams
 * with it. Failed socket calls become exceptions through `Checked`, and `Socket` closes its handle
 * on every way out.
 */
#include "platform/datagram.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t LargestDatagram = 65'535;

template <class Result>
Result Checked(Result result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

struct Socket {
  explicit Socket(int family) : handle(Checked(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0), "socket")) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { close(handle); }

  const int handle;
};

}  // namespace

DatagramPeer ResolveDatagramPeer(const std::string& host, int port) {
  const addrinfo hints{.ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  // The ending ".invalid" is reserved for names that never resolve, so these fail without a query.
  if (host.ends_with(".invalid") || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    throw IoError("could not resolve " + host);
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
  const addrinfo* address = addresses.get();
  while (address->ai_family != AF_INET && address->ai_next) address = address->ai_next;

  static_assert(sizeof(sockaddr_storage) <= sizeof(DatagramPeer::address));
  DatagramPeer peer{.family = address->ai_family, .size = static_cast<std::uint32_t>(address->ai_addrlen)};
  // The copy outlives the list, which is freed on return.
  std::memcpy(peer.address.data(), address->ai_addr, address->ai_addrlen);
  return peer;
}

Bytes ExchangeDatagram(const DatagramPeer& peer, ByteView request, int timeoutSeconds) {
  const Socket socket(peer.family);
  // Zero seconds would mean no limit at all: the system then waits for an answer forever.
  const timeval timeout{.tv_sec = timeoutSeconds};
  Checked(setsockopt(socket.handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout), "setsockopt");
  // On a UDP socket this sends nothing. It fixes the peer, so datagrams from other senders are not
  // received, and an unreachable port can show up as an error.
  Checked(connect(socket.handle, reinterpret_cast<const sockaddr*>(peer.address.data()), peer.size), "connect");
  Checked(send(socket.handle, request.data(), request.size(), 0), "send");
  // The buffer holds the largest datagram, so no answer is cut short; it then shrinks to the
  // length received.
  Bytes answer(LargestDatagram);
  answer.resize(Checked(recv(socket.handle, answer.data(), answer.size(), 0), "recv"));
  return answer;
}

}  // namespace platform
