#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/certificates.h"
#include "platform/files.h"

struct ssl_st;

namespace platform {

/// The handshake failed, or the server was not accepted.
class TlsError : public IoError {
 public:
  using IoError::IoError;
};

/// What a handshake found out about the server.
struct TlsPeer {
  CertificateChain chain;
  /// By the system's own roots.
  bool isTrusted = false;
  bool nameMatches = false;
};

/// A blocking TCP connection to a server. Failures and time-outs throw `IoError`; none raises a signal.
class Socket {
 public:
  /// The time-outs are in milliseconds, and 0 is none. That for sending also limits connecting.
  Socket(const std::string& host, int port, int sendTimeout, int receiveTimeout);
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket();

  /// Encrypts all that follows. Nothing is sent to a server that `accept` refuses.
  void StartTls(const std::function<bool(const TlsPeer&)>& accept);

  /// Returns how much of `buffer` it filled; 0 once the server has closed.
  std::size_t Read(std::span<std::uint8_t> buffer);
  void Write(ByteView bytes);

 private:
  TlsPeer Peer() const;

  std::string host;
  int descriptor = -1;
  std::shared_ptr<ssl_st> tls;
};

}  // namespace platform
