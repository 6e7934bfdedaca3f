/*
 * Computes HMAC-SHA256 with a small streaming hash. HmacSha256Hex brings the key to one 64-byte
 * block, hashes the inner pad and the message, then hashes the outer pad and that digest, and
 * writes the result as hex. Sha256 gathers bytes in block_ and folds each full block into h_;
 * Update may be called repeatedly, but Final ends the object's use because its padding goes
 * through the same state.
 */
#include "engine/net/hmac.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {
// SHA-256 (FIPS 180-4), written out here so that signing needs no crypto library start-up.
class Sha256 {
 public:
  void Update(const unsigned char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      // used_ stays below 64 between calls, so input may be split at any point without changing
      // the digest.
      block_[used_++] = data[i];
      if (used_ == 64) {
        Compress();
        used_ = 0;
      }
    }
    bytes_ += size;
  }
  std::array<unsigned char, 32> Final() {
    // Taken before padding, since the Update calls below add their own bytes to bytes_.
    const std::uint64_t bits = bytes_ * 8;
    const unsigned char one = 0x80, zero = 0;
    // Padding stops at byte 56 to leave room for the length. A 3-byte message gets 0x80, 52 zeros
    // and 8 length bytes: 64 in all. With 60 bytes, the 0x80 and 3 zeros fill that block, and 56
    // more zeros start another.
    Update(&one, 1);
    while (used_ != 56) Update(&zero, 1);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    // These eight bytes fill the block, so this call runs the last Compress before h_ is read.
    Update(length, 8);
    std::array<unsigned char, 32> out{};
    for (int i = 0; i < 8; ++i)
      for (int b = 0; b < 4; ++b) out[static_cast<std::size_t>(4 * i + b)] = static_cast<unsigned char>(h_[i] >> (24 - 8 * b));
    return out;
  }

 private:
  // n must be 1 to 31: a shift by 32 would be undefined.
  static std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
  void Compress() {
    static constexpr std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t w[64];
    // Bytes are read high first whatever the machine's own byte order, matching how Final writes
    // them.
    for (int i = 0; i < 16; ++i)
      w[i] = static_cast<std::uint32_t>(block_[4 * i]) << 24 | static_cast<std::uint32_t>(block_[4 * i + 1]) << 16 |
             static_cast<std::uint32_t>(block_[4 * i + 2]) << 8 | static_cast<std::uint32_t>(block_[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      // Sums wrap modulo 2^32, as the algorithm requires; unsigned arithmetic gives that without a
      // mask.
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // Shifted from the last variable to the first so that each one is copied before it is
      // overwritten.
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // Added to the old state rather than replacing it, which chains each block to those before it.
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    h_[5] += f;
    h_[6] += g;
    h_[7] += h;
  }

  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  unsigned char block_[64] = {};
  std::size_t used_ = 0;
  std::uint64_t bytes_ = 0;
};

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
  // RFC 2104: a key longer than the block is hashed first; then inner and outer pads.
  unsigned char block[64] = {};
  // A key of exactly 64 bytes is used as it stands; 65 bytes or more become a 32-byte digest.
  // Shorter contents leave the rest of block zero.
  if (key.size() > 64) {
    Sha256 k;
    k.Update(Bytes(key), key.size());
    const auto digest = k.Final();
    std::memcpy(block, digest.data(), digest.size());
  } else if (!key.empty()) {
    std::memcpy(block, key.data(), key.size());
  }
  unsigned char pad[64];
  Sha256 inner;
  for (int i = 0; i < 64; ++i) pad[i] = block[i] ^ 0x36;
  inner.Update(pad, 64);
  if (!message.empty()) inner.Update(Bytes(message), message.size());
  const auto innerDigest = inner.Final();
  Sha256 outer;
  // Built from the untouched block, not from the inner pad. Reusing pad is fine because inner has
  // already taken in its bytes.
  for (int i = 0; i < 64; ++i) pad[i] = block[i] ^ 0x5c;
  outer.Update(pad, 64);
  outer.Update(innerDigest.data(), innerDigest.size());
  const auto digest = outer.Final();
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(64);
  for (unsigned char byte : digest) {
    // High half first: 0xb6 becomes "b6".
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xf];
  }
  return hex;
}

}  // namespace engine
