#pragma once
#include <string>
#include <string_view>

namespace engine {

// HMAC-SHA256 of `message` under `key`, as 64 lower-case hex digits (empty, logged, if the
// crypto library fails).
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace engine
