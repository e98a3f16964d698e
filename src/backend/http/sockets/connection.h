#pragma once

#include <array>
#include <memory>

#include "backend/utility/stream.h"

namespace platform {
class Socket;
}

namespace zarvo::common::http {

/// An open connection to a server, and the pool of idle ones. The pool is shared by all threads; a connection has one
/// owner at a time, and closes when it is destroyed.
class Connection final : public utility::Stream {
 public:
  /// An idle connection is used again only when all of this is the same.
  struct Endpoint {
    std::string host;
    int port = 0;
    bool useSsl = false;
    /// Milliseconds; 0 is none.
    int sendTimeout = 0;
    int receiveTimeout = 0;
    bool ignoreCertificateErrors = false;

    bool operator==(const Endpoint&) const = default;
  };

  // The pool
  /// An idle connection, or else a new one.
  static std::unique_ptr<Connection> Open(const Endpoint& endpoint);
  static void KeepAlive(std::unique_ptr<Connection> connection, int milliseconds);
  static void CloseExpiredIdleConnections();
  static void CloseIdleConnectionsToHost(std::string_view host);
  static void CloseIdleConnections();

  /// Connects. Throws `HTTPSecurityException` for a server that cannot be authenticated.
  explicit Connection(Endpoint endpoint);
  ~Connection() override;

  /// It came from the pool, so the server may have closed it meanwhile.
  bool Reused() const { return expires.has_value(); }

  // These two throw `InvalidOperationError` once it is closed
  std::size_t Read(std::span<std::uint8_t> buffer) override;
  void Write(ByteView bytes);

  void Close();
  void Reconnect();

 private:
  void CheckValidOperation() const;

  Endpoint endpoint;
  std::unique_ptr<platform::Socket> socket;
  std::optional<DateTime> expires;
  std::array<std::uint8_t, 1 << 14> received;
  /// The part of `received` that no one has read yet.
  ByteView unread;
};

}  // namespace zarvo::common::http
