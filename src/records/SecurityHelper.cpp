/*
 * Encrypts a text, encodes it as Base64 and hides the key inside the result; decrypting runs the
 * same steps backwards. The key's position is the string length modulo the key length. Inserting
 * exactly that many characters leaves the remainder unchanged, so DecryptString finds the position
 * from the total length alone.
 */
#include "records/SecurityHelper.h"

#include "platform/Log.h"
#include "records/XmlValueText.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <random>
#include <vector>

namespace tessaly {
namespace {

// Serves both as the AES-128 key size and as the divisor that places the key in the string; the
// round trip depends on the two being equal.
constexpr std::size_t kKeyLength = 16;
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool SetError(std::string* error, std::string_view text) {
  if (error) *error = text;
  return false;
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
  // The extra byte takes the terminating zero that EVP_EncodeBlock writes. For 16 bytes the buffer
  // is 4 * 6 + 1 = 25, and the resize cuts it to 24.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// Strict standard Base64 with "=" padding: whole quads, alphabet characters only.
bool DecodeBase64(std::string_view text, std::vector<unsigned char>& bytes) {
  if (text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
  // EVP_DecodeBlock tolerates some surrounding white space, so the characters are checked here
  // first. An "=" anywhere but in the final padding fails too.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Char(text[i])) return false;
  }
  bytes.assign(text.size() / 4 * 3, 0);
  const int decoded =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (decoded < 0) return false;
  // EVP_DecodeBlock counts padding as decoded zero bytes: 24 characters ending in "==" give 18,
  // less 2 is 16.
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  return true;
}

// Runs AES-128-CBC with PKCS#7 padding one way or the other.
bool RunCipher(bool encrypt, std::string_view key, const unsigned char* in, std::size_t inLength,
               std::vector<unsigned char>& out) {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) return false;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keyBytes, keyBytes,
                        encrypt ? 1 : 0) != 1) {
    return false;
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become 32.
  out.assign(inLength + 16, 0);
  int length = 0;
  int finalLength = 0;
  // The final call writes behind the bytes of the update call; when decrypting, it is also the one
  // that rejects bad padding.
  if (EVP_CipherUpdate(context.get(), out.data(), &length, in, static_cast<int>(inLength)) != 1 ||
      EVP_CipherFinal_ex(context.get(), out.data() + length, &finalLength) != 1) {
    return false;
  }
  out.resize(static_cast<std::size_t>(length + finalLength));
  return true;
}

}  // namespace

std::string SecurityHelper::RandomKey() {
  unsigned char random[kKeyLength];
  if (RAND_bytes(random, sizeof random) != 1) {
    Log("RandomKey: the secure random source failed, using the system random device");
    std::random_device device;
    for (auto& byte : random) byte = static_cast<unsigned char>(device());
  }
  std::string key;
  // 256 is a multiple of 64, so the low six bits pick every character equally often.
  for (unsigned char byte : random) key += kBase64Alphabet[byte & 63];
  return key;
}

std::string SecurityHelper::EncryptString(std::string_view info) {
  const std::string key = RandomKey();
  std::vector<unsigned char> cipher;
  if (!RunCipher(true, key, reinterpret_cast<const unsigned char*>(info.data()), info.size(),
                 cipher)) {
    Log("EncryptString: the cipher failed");
    return {};
  }
  std::string encoded = EncodeBase64(cipher);
  // A 5-byte text gives 16 cipher bytes and 24 Base64 characters, so the key goes in at 24 % 16 =
  // 8 and the string grows to 40.
  encoded.insert(encoded.size() % kKeyLength, key);
  return encoded;
}

std::optional<std::string> SecurityHelper::DecryptString(std::string_view info,
                                                         std::string* error) {
  if (info.size() < kKeyLength) return SetError(error, "shorter than the key"), std::nullopt;
  // For the 40 characters of that example this is 8 again. With at least 16 characters present,
  // the key always fits behind this position.
  const std::size_t keyAt = info.size() % kKeyLength;
  const std::string_view key = info.substr(keyAt, kKeyLength);
  // Keys from RandomKey are plain ASCII, so a byte of 0x80 or more means the string was not made
  // by EncryptString.
  for (char c : key) {
    if (static_cast<unsigned char>(c) >= 0x80)
      return SetError(error, "the key is not 16 bytes"), std::nullopt;
  }
  std::string encoded(info.substr(0, keyAt));
  encoded += info.substr(keyAt + kKeyLength);
  std::vector<unsigned char> cipher;
  if (!DecodeBase64(encoded, cipher)) return SetError(error, "not Base64"), std::nullopt;
  std::vector<unsigned char> plain;
  // Even an empty text encrypts to one full padding block, so an empty or partial block cannot be
  // valid.
  if (cipher.empty() || cipher.size() % 16 != 0 ||
      !RunCipher(false, key, cipher.data(), cipher.size(), plain)) {
    return SetError(error, "bad padding"), std::nullopt;
  }
  return RepairUtf8(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
}

}  // namespace tessaly
