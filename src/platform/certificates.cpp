/*
 * Loads root certificates into an OpenSSL store and checks server chains against it. `Import`
 * tries the bytes as DER and then as PEM. `Verify` decodes what the server presented and lets
 * OpenSSL look for a path from the first certificate to a root in the store.
 */
#include "platform/certificates.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace platform {
namespace {

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate FromDer(ByteView bytes) {
  // `d2i_X509` moves the pointer it is given, so it gets a local one. Bytes that do not decode
  // give a null certificate.
  const std::uint8_t* start = bytes.data();
  return {d2i_X509(nullptr, &start, static_cast<long>(bytes.size())), X509_free};
}

}  // namespace

CertificateStore::CertificateStore() : store(X509_STORE_new(), X509_STORE_free) {}

void CertificateStore::Import(ByteView bytes) {
  const auto add = [&](const Certificate& root) { return root && X509_STORE_add_cert(store.get(), root.get()) == 1; };
  bool imported = add(FromDer(bytes));
  const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())),
                                                       BIO_free);
  while (text && add({PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr), X509_free})) imported = true;
  // The PEM loop ends on a failed read even after good input. That leaves an entry in the thread's
  // error queue, which would confuse later OpenSSL calls.
  ERR_clear_error();
  if (!imported) throw std::invalid_argument("Not a certificate");
}

bool CertificateStore::Verify(const CertificateChain& chain) const {
  const auto freeAll = [](STACK_OF(X509) * all) { sk_X509_pop_free(all, X509_free); };
  const std::unique_ptr<STACK_OF(X509), decltype(freeAll)> presented(sk_X509_new_null());
  for (const Bytes& bytes : chain) {
    Certificate certificate = FromDer(bytes);
    if (!certificate) return false;
    // From here the stack owns the certificate, and `freeAll` releases both together.
    sk_X509_push(presented.get(), certificate.release());
  }
  const std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(),
                                                                                X509_STORE_CTX_free);
  // The first certificate is the one under test; the stack as a whole only offers intermediates
  // for the path.
  return !chain.empty() && context &&
         X509_STORE_CTX_init(context.get(), store.get(), sk_X509_value(presented.get(), 0), presented.get()) == 1 &&
         X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER) == 1 &&
         X509_verify_cert(context.get()) == 1;
}

}  // namespace platform
