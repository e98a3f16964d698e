#include "backend/http/sockets/trusted_roots.h"

#include <atomic>
#include <forward_list>

#include "backend/utility/errors.h"
#include "backend/utility/logger.h"
#include "engine/assets/content.h"

namespace zarvo::common::http {
namespace {

constexpr Logger logger{"TrustedRoots"};

std::atomic<const platform::CertificateStore*> trusted = nullptr;

platform::CertificateStore LoadTrusted() {
  platform::CertificateStore store;
  for (const auto& [name, document] : engine::Content::Documents("trusted_roots")) {
    try {
      store.Import(platform::AsBytes(document.Required("certificate").Text()));
    } catch (const std::exception&) {
      logger.LogError("LoadTrusted: Failed to import trusted root certificate \"" + name + "\": " + ErrorText());
    }
  }
  return store;
}

}  // namespace

void TrustedRoots::Init() {
  // A request on another thread may still be verifying against the set read before, so every set read is kept.
  [[clang::no_destroy]] static std::forward_list<platform::CertificateStore> loaded;
  trusted = &loaded.emplace_front(LoadTrusted());
}

bool TrustedRoots::VerifyTrust(const platform::CertificateChain& chain) {
  if (const platform::CertificateStore* store = trusted) return store->Verify(chain);
  logger.LogError(
      "Trusted roots not loaded. Make sure you have called TrustedRoots.Init before making secure requests (from the "
      "main thread).");
  return false;
}

}  // namespace zarvo::common::http
