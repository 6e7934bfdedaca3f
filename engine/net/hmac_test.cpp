/*
 * Compares HmacSha256Hex with known digests for short and long keys and messages, including input
 * over one 64-byte block, then covers empty input.
 */
#include "engine/net/hmac.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Goes byte by byte, so values with no printable character, even zero, can be part of a key.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// RFC 4231 test cases.
TEST(HmacTest, MatchesRfc4231Vectors) {
  // 131 bytes exceed the 64-byte block, so cases 6 and 7 take the path that hashes the key first.
  const std::string key131(131, '\xaa');
  struct Case {
    int id;
    std::string key, data, hex;
  };
  const Case cases[] = {
      {1, std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {2, "Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {3, std::string(20, '\xaa'), std::string(50, '\xdd'),
       "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {4, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}),
       std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {5, std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},  // first 128 bits
      {6, key131, "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {7, key131,
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const Case& c : cases) {
    std::string got = HmacSha256Hex(c.key, c.data);
    // Asserted before the substr below, and it also catches a wrong length that a prefix
    // comparison would miss.
    ASSERT_EQ(got.size(), 64u) << "case " << c.id;
    // Only as many digits as the case lists are compared: 32 for case 5, all 64 for the others.
    EXPECT_EQ(got.substr(0, c.hex.size()), c.hex) << "case " << c.id;
  }
}

// Without key bytes the pads come from a zero block, and without a message the inner hash sees its
// pad alone.
TEST(HmacTest, EmptyKeyAndMessageWork) {
  EXPECT_EQ(HmacSha256Hex("", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

}  // namespace
