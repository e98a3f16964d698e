/*
 * Files results by content: the inputs are hashed into a short hexadecimal key, and the key alone
 * decides where the result lies.
 */
#include "bake/cache.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace bake {

std::string Cache::Key(std::initializer_list<std::string_view> inputs) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr)) throw std::runtime_error("SHA-256 is not available");
  for (const std::string_view input : inputs) {
    // The length goes in before the bytes, so that {"ab", "c"} and {"a", "bc"} give different
    // keys.
    const std::uint64_t length = input.size();
    EVP_DigestUpdate(context.get(), &length, sizeof length);
    EVP_DigestUpdate(context.get(), input.data(), input.size());
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
  constexpr std::size_t KeyBytes = 16;
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(KeyBytes), ""));
}

Path Cache::Get(const std::string& key, const std::function<std::string()>& make) const {
  Path file = FileOf(key);
  if (!std::filesystem::exists(file)) WriteFile(file, make());
  return file;
}

// The first two digits name a subfolder, which keeps folders small: key "3fa9" lies at
// folder/3f/3fa9. The key must not be empty.
Path Cache::FileOf(const std::string& key) const { return folder / key.substr(0, 2) / key; }

}  // namespace bake
