/*
 * Seals short secrets into Base64 text and opens them again, with one key kept in a file of the
 * data folder. Seal makes that key when there is none; Unseal only looks for it, and so never
 * creates a file. Both work in a single buffer laid out as nonce, cipher text and tag.
 */
#include "platform/key_store.h"

#include <memory>
#include <mutex>

#include <openssl/evp.h>

#include "platform/crypto.h"
#include "platform/folders.h"

namespace platform {
namespace {

// AES-256-GCM. A sealed secret is the nonce, the cipher text and the tag.
constexpr std::size_t KeySize = 32;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Path KeyFile() { return DataFolder() / "keystore.key"; }

// A file of the wrong length counts as no key, so the next Seal replaces it. A file that cannot be
// read throws instead, and is not replaced.
std::optional<Bytes> StoredKey() {
  if (!FileExists(KeyFile())) return std::nullopt;
  Bytes key = ReadBytes(KeyFile());
  if (key.size() != KeySize) return std::nullopt;
  return key;
}

Bytes StoredOrNewKey() {
  // Without the lock, two threads that find no key would each write one, and what was sealed with
  // the overwritten key could not be opened again.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  if (const std::optional<Bytes> stored = StoredKey()) return *stored;
  const Bytes key = RandomBytes(KeySize);
  WriteBytes(KeyFile(), key, {.secret = true});
  return key;
}

}  // namespace

std::string KeyStore::Seal(std::string_view secret) {
  const Bytes key = StoredOrNewKey();
  // GCM must not use a nonce twice with the same key, so each call draws a new one.
  Bytes sealed = RandomBytes(NonceSize);
  // Sized in full before the pointers are taken, as a resize could move the buffer. A secret of 5
  // bytes needs 12 + 5 + 16 = 33.
  sealed.resize(NonceSize + secret.size() + TagSize);
  std::uint8_t* const text = sealed.data() + NonceSize;
  std::uint8_t* const tag = text + secret.size();

  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int written = 0;
  // The nonce length is not set, since 12 bytes is the default for GCM. The tag can be fetched
  // only after the final step, which itself adds no bytes.
  if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) ||
      !EVP_EncryptUpdate(cipher.get(), text, &written, AsBytes(secret).data(), static_cast<int>(secret.size())) ||
      !EVP_EncryptFinal_ex(cipher.get(), tag, &written) ||
      !EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag)) {
    throw std::runtime_error("The system does not offer AES-GCM");
  }
  return engine::ToBase64(sealed);
}

std::optional<std::string> KeyStore::Unseal(std::string_view sealed) {
  const std::optional<Bytes> key = StoredKey();
  std::optional<Bytes> bytes = engine::ParseBase64(sealed);
  // At least 28 bytes are needed, or the subtraction below would wrap around.
  if (!key || !bytes || bytes->size() < NonceSize + TagSize) return std::nullopt;
  const std::size_t length = bytes->size() - NonceSize - TagSize;
  std::uint8_t* const text = bytes->data() + NonceSize;
  std::uint8_t* const tag = text + length;

  const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int written = 0;
  // Decrypts in place. The final step compares the tag, which must be set before it, and the text
  // is handed out only when that succeeds.
  if (!EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key->data(), bytes->data()) ||
      !EVP_DecryptUpdate(cipher.get(), text, &written, text, static_cast<int>(length)) ||
      !EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag) ||
      EVP_DecryptFinal_ex(cipher.get(), tag, &written) != 1) {
    return std::nullopt;
  }
  return std::string(AsText({text, length}));
}

}  // namespace platform
