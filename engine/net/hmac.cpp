#include "engine/net/hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/core/log.h"

namespace engine {

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
  // OpenSSL refuses a null key pointer even with length 0.
  static const unsigned char kEmpty = 0;
  const auto* keyBytes = key.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(key.data());
  const auto* msgBytes = message.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(message.data());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), msgBytes, message.size(), digest, &length) ==
      nullptr) {
    log::Error("hmac: HMAC-SHA256 failed");
    return {};
  }
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xf];
  }
  return hex;
}

}  // namespace engine
