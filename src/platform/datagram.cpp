#include "platform/datagram.h"

#include <cerrno>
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

auto Resolve(const std::string& host, int port) {
  const addrinfo hints{.ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (host.ends_with(".invalid") || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    throw IoError("could not resolve " + host);
  }
  return std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>(found, &freeaddrinfo);
}

}  // namespace

Bytes ExchangeDatagram(const std::string& host, int port, ByteView request, int timeoutSeconds) {
  const auto addresses = Resolve(host, port);
  const addrinfo* address = addresses.get();
  while (address->ai_family != AF_INET && address->ai_next) address = address->ai_next;

  const Socket peer(address->ai_family);
  const timeval timeout{.tv_sec = timeoutSeconds};
  Checked(setsockopt(peer.handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout), "setsockopt");
  Checked(connect(peer.handle, address->ai_addr, address->ai_addrlen), "connect");
  Checked(send(peer.handle, request.data(), request.size(), 0), "send");
  Bytes answer(LargestDatagram);
  answer.resize(Checked(recv(peer.handle, answer.data(), answer.size(), 0), "recv"));
  return answer;
}

}  // namespace platform
