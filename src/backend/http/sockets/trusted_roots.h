#pragma once

#include "platform/certificates.h"

namespace zarvo::common::http {

/// Root certificates that the sockets transport trusts beside the system's: the `certificate` (in PEM form) of each
/// document in content/trusted_roots/.
class TrustedRoots {
 public:
  /// Main thread only, as it reads content. Only the first call reads it.
  static void Init();
  /// Usable from any thread. False, with an error in the log, before `Init`.
  static bool VerifyTrust(const platform::CertificateChain& chain);
};

}  // namespace zarvo::common::http
