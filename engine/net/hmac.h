#pragma once
#include <string>
#include <string_view>

namespace engine {

// HMAC-SHA256 of `message` under `key`, as 64 lower-case hex digits. Worked out here, with no
// crypto library: a run that only signs never starts one (and its memory).
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace engine
