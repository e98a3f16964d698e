#include "backend/http/sockets/trusted_roots.h"

#include <atomic>
#include <optional>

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
  [[clang::no_destroy]] static std::optional<platform::CertificateStore> loaded;
  if (trusted) return;
  trusted = &loaded.emplace(LoadTrusted());
}

bool TrustedRoots::VerifyTrust(const platform::CertificateChain& chain) {
  if (const platform::CertificateStore* store = trusted) return store->Verify(chain);
  logger.LogError(
      "Trusted roots not loaded. Make sure you have called TrustedRoots.Init before making secure requests (from the "
      "main thread).");
  return false;
}

}  // namespace zarvo::common::http
