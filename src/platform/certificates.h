#pragma once

#include <memory>
#include <vector>

#include "platform/files.h"

struct x509_store_st;

namespace platform {

/// What a server presents: certificates in DER form, its own first.
using CertificateChain = std::vector<Bytes>;

/// Root certificates, apart from the system's. Once it is filled, any thread may verify.
class CertificateStore {
 public:
  CertificateStore();

  /// Takes one certificate in DER form, or several in PEM form. Throws `std::invalid_argument` when there is none.
  void Import(ByteView bytes);
  /// Whether the chain is a valid server's, and leads to one of these roots. Names and revocation are not looked at.
  bool Verify(const CertificateChain& chain) const;

 private:
  std::shared_ptr<x509_store_st> store;
};

}  // namespace platform
