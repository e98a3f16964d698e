#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Protects secrets that are kept in files, by authenticated encryption. The key is random, made when first needed, and
/// kept in the data folder where only this user can read it.
class KeyStore {
 public:
  /// Base64 text, different each time. Throws `IoError` when the key cannot be read or kept.
  static std::string Seal(std::string_view secret);
  /// Nothing when the text was altered, or sealed with a key that this installation does not have.
  static std::optional<std::string> Unseal(std::string_view sealed);
};

}  // namespace platform
