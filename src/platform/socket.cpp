/*
 * Opens a blocking TCP connection and, on request, runs TLS over it with OpenSSL. Once `StartTls`
 * has set `tls`, `Read` and `Write` go through OpenSSL, which reaches the same descriptor through
 * a custom channel built on `Receive` and `Send`. A certificate that fails verification does not
 * stop the handshake: `Peer` gathers the results and the caller's `accept` decides. Reasons for
 * failure come from OpenSSL's error queue or from `errno`, so the queue is cleared before the
 * calls that may need it.
 */
#include "platform/socket.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace platform {
namespace {

std::string SystemReason(int error) {
  // An expired socket time-out shows up as EAGAIN from sending or receiving and as EINPROGRESS
  // from connecting; both are reported as a time-out.
  return std::generic_category().message(error == EAGAIN || error == EINPROGRESS ? ETIMEDOUT : error);
}

std::string TlsReason() {
  const char* reason = ERR_reason_error_string(ERR_peek_last_error());
  // The queue holds no reason when the system call itself failed, so `errno` is used. If that is 0
  // too, the peer ended the connection without an error, which is reported as a reset.
  return reason ? reason : SystemReason(errno == 0 ? ECONNRESET : errno);
}

void SetTimeout(int descriptor, int option, int milliseconds) {
  // 1500 ms becomes 1 s and 500000 µs; 0 ms becomes a zero time, which means no limit.
  const timeval time{.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};
  setsockopt(descriptor, SOL_SOCKET, option, &time, sizeof time);
}

bool IsNumericAddress(const std::string& host) {
  // The larger IPv6 structure has room for either kind of address.
  in6_addr address;
  return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

ssize_t Receive(int descriptor, void* bytes, std::size_t size) {
  // A call interrupted by a signal is repeated instead of being reported as a failure.
  return TEMP_FAILURE_RETRY(recv(descriptor, bytes, size, 0));
}

ssize_t Send(int descriptor, const void* bytes, std::size_t size) {
  return TEMP_FAILURE_RETRY(send(descriptor, bytes, size, MSG_NOSIGNAL));
}

/// OpenSSL's own socket layer would raise SIGPIPE.
BIO* QuietChannel(int& descriptor) {
  static const BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "quiet socket");
    BIO_meth_set_read(made, [](BIO* channel, char* bytes, int size) {
      return static_cast<int>(Receive(*static_cast<int*>(BIO_get_data(channel)), bytes, size));
    });
    BIO_meth_set_write(made, [](BIO* channel, const char* bytes, int size) {
      return static_cast<int>(Send(*static_cast<int*>(BIO_get_data(channel)), bytes, size));
    });
    // OpenSSL flushes during the handshake and takes 0 for a failure. Writes are not buffered
    // here, so a flush has nothing to do but report success.
    BIO_meth_set_ctrl(made, [](BIO*, int command, long, void*) -> long { return command == BIO_CTRL_FLUSH; });
    return made;
  }();
  BIO* channel = BIO_new(method);
  // The channel keeps a pointer to the caller's variable, not a copy of the number, so that
  // variable must stay in place as long as the channel is used.
  BIO_set_data(channel, &descriptor);
  // OpenSSL refuses to read or write through a channel that is not marked as initialised.
  BIO_set_init(channel, 1);
  return channel;
}

// Built once and shared by the connections. If building throws, the next call tries again. No
// verify mode is set, so judging the certificate is left to `StartTls`.
SSL_CTX* ClientContext() {
  static SSL_CTX* const context = [] {
    SSL_CTX* made = SSL_CTX_new(TLS_client_method());
    if (!made) throw TlsError(TlsReason());
    SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
    SSL_CTX_set_options(made, SSL_OP_NO_RENEGOTIATION);
    SSL_CTX_set_default_verify_paths(made);
    return made;
  }();
  return context;
}

}  // namespace

Socket::Socket(const std::string& hostName, int port, int sendTimeout, int receiveTimeout)
    : host(engine::Trim(hostName, "[]")) {
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
    throw IoError("Could not resolve host: " + host);
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

  int error = 0;
  // Addresses are tried in the resolver's order until one connects; if none does, the error of the
  // last is reported.
  for (const addrinfo* address = found; address; address = address->ai_next) {
    descriptor = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The time-outs must be set before `connect`, which the one for sending also limits.
    SetTimeout(descriptor, SO_SNDTIMEO, sendTimeout);
    SetTimeout(descriptor, SO_RCVTIMEO, receiveTimeout);
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(descriptor, address->ai_addr, address->ai_addrlen) == 0) return;
    // Saved at once, because `close` may overwrite `errno`.
    error = errno;
    close(descriptor);
  }
  throw IoError("Could not connect to " + host + ": " + SystemReason(error));
}

Socket::~Socket() { close(descriptor); }

void Socket::StartTls(const std::function<bool(const TlsPeer&)>& accept) {
  tls.reset(SSL_new(ClientContext()), SSL_free);
  if (!tls) throw TlsError(TlsReason());
  BIO* channel = QuietChannel(descriptor);
  // Given the same channel for both directions, OpenSSL takes over the single reference, so
  // freeing `tls` frees the channel.
  SSL_set_bio(tls.get(), channel, channel);
  // The server name extension carries host names only, not numeric addresses.
  if (!IsNumericAddress(host)) SSL_set_tlsext_host_name(tls.get(), host.c_str());
  ERR_clear_error();
  if (SSL_connect(tls.get()) != 1) throw TlsError("The handshake failed: " + TlsReason());

  const TlsPeer peer = Peer();
  if (accept(peer)) return;
  // A wrong name takes precedence over a failed verification when both apply.
  const std::string reason =
      peer.nameMatches ? X509_verify_cert_error_string(SSL_get_verify_result(tls.get())) : "wrong host name";
  throw TlsError("The server's certificate was refused: " + reason);
}

std::size_t Socket::Read(std::span<std::uint8_t> buffer) {
  if (!tls) {
    const ssize_t count = Receive(descriptor, buffer.data(), buffer.size());
    if (count < 0) throw IoError("Could not receive: " + SystemReason(errno));
    return count;
  }
  ERR_clear_error();
  // Without this, a leftover `errno` could be reported as the cause when the peer simply vanished.
  errno = 0;
  std::size_t count = 0;
  if (SSL_read_ex(tls.get(), buffer.data(), buffer.size(), &count) == 1) return count;
  const std::string reason = TlsReason();
  // Only a proper TLS closing message counts as the end. A connection cut off without one throws,
  // so truncated data is not taken for complete.
  if (SSL_get_error(tls.get(), 0) != SSL_ERROR_ZERO_RETURN) throw IoError("Could not receive: " + reason);
  return 0;
}

void Socket::Write(ByteView bytes) {
  // This matters for plain sending too: `TlsReason` reaches `errno` only when the queue is empty.
  ERR_clear_error();
  while (!bytes.empty()) {
    const ssize_t count = tls ? SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                              : Send(descriptor, bytes.data(), bytes.size());
    if (count <= 0) throw IoError("Could not send: " + TlsReason());
    // One call may take only part of the bytes, so the rest goes round again.
    bytes = bytes.subspan(count);
  }
}

TlsPeer Socket::Peer() const {
  X509* own = SSL_get0_peer_certificate(tls.get());
  // The verification result is also X509_V_OK when there was no certificate, so this case must
  // leave early with both flags false.
  if (!own) return {};
  TlsPeer peer{
      .isTrusted = SSL_get_verify_result(tls.get()) == X509_V_OK,
      .nameMatches = (IsNumericAddress(host) ? X509_check_ip_asc(own, host.c_str(), 0)
                                             : X509_check_host(own, host.data(), host.size(), 0, nullptr)) == 1,
  };
  const STACK_OF(X509)* presented = SSL_get_peer_cert_chain(tls.get());
  for (int i = 0; i < sk_X509_num(presented); ++i) {
    const X509* certificate = sk_X509_value(presented, i);
    // The first call only measures the encoding, to size the buffer. The second fills it and moves
    // `der` past the end, hence the separate pointer.
    std::uint8_t* der = peer.chain.emplace_back(i2d_X509(certificate, nullptr)).data();
    i2d_X509(certificate, &der);
  }
  return peer;
}

}  // namespace platform
