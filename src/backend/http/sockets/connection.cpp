/*
 * Opens connections, secures them with TLS when asked, and shares idle ones between threads.
 * `Open` takes a matching connection out of the pool or makes a new one, and `KeepAlive` puts it
 * back with an expiry time. Ownership moves with the `unique_ptr`, so a connection is either in
 * the pool or with one user, never both. Expired ones are closed only when the pool is used, as no
 * timer runs here.
 */
#include "backend/http/sockets/connection.h"

#include <algorithm>
#include <mutex>

#include "backend/http/http_exceptions.h"
#include "backend/http/sockets/trusted_roots.h"
#include "engine/core/clock.h"
#include "platform/socket.h"

namespace zarvo::common::http {
namespace {

using engine::Clock;

// Guards `idleConnections`; each access below holds it.
std::mutex poolLock;
// The vector isn't destroyed at exit, so a detached thread that is still running then doesn't meet
// a dead pool.
[[clang::no_destroy]] std::vector<std::unique_ptr<Connection>> idleConnections;

bool ValidateServerCertificate(const platform::TlsPeer& peer, bool ignoreCertificateErrors) {
  // Unless checks are switched off, the name must match, and either the platform or `TrustedRoots`
  // must accept the chain.
  return ignoreCertificateErrors || (peer.nameMatches && (peer.isTrusted || TrustedRoots::VerifyTrust(peer.chain)));
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const Endpoint& endpoint) {
  // Must come first, as the search below doesn't look at `expires`.
  CloseExpiredIdleConnections();
  {
    const std::scoped_lock guard(poolLock);
    const auto idle = std::ranges::find(idleConnections, endpoint, &Connection::endpoint);
    if (idle != idleConnections.end()) {
      std::unique_ptr<Connection> connection = std::move(*idle);
      idleConnections.erase(idle);
      return connection;
    }
  }
  // Connecting happens outside the lock, so a slow server doesn't hold up other threads.
  return std::make_unique<Connection>(endpoint);
}

void Connection::KeepAlive(std::unique_ptr<Connection> connection, int milliseconds) {
  connection->CheckValidOperation();
  // Whatever the server sent beyond its response would be taken for the next one.
  if (connection->unread.empty()) {
    // Setting this also makes `Reused` true from now on.
    connection->expires = Clock::UtcNow().AddMilliseconds(milliseconds);
    const std::scoped_lock guard(poolLock);
    idleConnections.push_back(std::move(connection));
  }
  CloseExpiredIdleConnections();
}

void Connection::CloseExpiredIdleConnections() {
  const DateTime now = Clock::UtcNow();
  const std::scoped_lock guard(poolLock);
  std::erase_if(idleConnections, [&](const auto& idle) { return idle->expires <= now; });
}

void Connection::CloseIdleConnectionsToHost(std::string_view host) {
  const std::scoped_lock guard(poolLock);
  std::erase_if(idleConnections, [&](const auto& idle) { return idle->endpoint.host == host; });
}

void Connection::CloseIdleConnections() {
  const std::scoped_lock guard(poolLock);
  idleConnections.clear();
}

Connection::Connection(Endpoint endpoint) : endpoint(std::move(endpoint)) { Reconnect(); }

// Defined here because `platform::Socket` is incomplete in the header, and `unique_ptr` needs the
// full type to delete it.
Connection::~Connection() = default;

std::size_t Connection::Read(std::span<std::uint8_t> buffer) {
  CheckValidOperation();
  // `unread` points into `received`, so a refill is allowed only once it is empty. One call may
  // return less than asked: with 40 bytes left and room for 100, it gives 40 and doesn't go on to
  // the socket.
  if (unread.empty()) unread = ByteView(received).first(socket->Read(received));
  const std::size_t count = utility::MemoryStream(unread).Read(buffer);
  unread = unread.subspan(count);
  return count;
}

void Connection::Write(ByteView bytes) {
  CheckValidOperation();
  socket->Write(bytes);
}

void Connection::Close() {
  socket.reset();
  // Otherwise bytes of the old connection would be read as the start of the new one.
  unread = {};
}

void Connection::Reconnect() {
  Close();
  auto opened =
      std::make_unique<platform::Socket>(endpoint.host, endpoint.port, endpoint.sendTimeout, endpoint.receiveTimeout);
  try {
    if (endpoint.useSsl) {
      opened->StartTls([&](const platform::TlsPeer& peer) {
        return ValidateServerCertificate(peer, endpoint.ignoreCertificateErrors);
      });
    }
  } catch (const platform::TlsError& error) {
    throw HTTPSecurityException(error.what(), std::current_exception());
  }
  // Stored only after TLS has succeeded, so a failure leaves the connection closed and `Read` and
  // `Write` refuse to run.
  socket = std::move(opened);
}

void Connection::CheckValidOperation() const {
  if (!socket) throw InvalidOperationError("Connection not valid. Make sure you call Open before using.");
}

}  // namespace zarvo::common::http
