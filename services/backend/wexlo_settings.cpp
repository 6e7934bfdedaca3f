/*
 * Reads the backend settings from the engine's configuration and checks the base address, where
 * any fault yields an empty text, meaning offline.
 */
#include "services/backend/wexlo_settings.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/storage/config.h"

namespace services {

WexloSettingsSO WexloSettingsSO::Load() {
  WexloSettingsSO s;
  if (!engine::Engine::HasCurrent()) return s;
  const engine::AppConfig& config = engine::Engine::Current().config();
  s.AppID = config.Get(kAppIdSetting).value_or("");
  s.AppSecret = config.Get(kAppSecretSetting).value_or("");
  s.BaseUrl = NormaliseBaseUrl(config.Get(kBackendUrlSetting).value_or(""));
  return s;
}

std::string NormaliseBaseUrl(const std::string& text, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return std::string();
  };
  if (text.empty()) return fail("not set");
  std::string lower;
  for (char c : text.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t schemeEnd;
  if (lower.rfind("http://", 0) == 0) schemeEnd = 7;
  else if (lower.rfind("https://", 0) == 0) schemeEnd = 8;
  else return fail("not an http or https address");
  // The unsigned cast keeps bytes above 127 from comparing as negative and passing for blanks.
  for (char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#') return fail("holds blanks, a query or a fragment");
  std::string out = text;
  while (out.size() > schemeEnd && out.back() == '/') out.pop_back();
  if (out.size() <= schemeEnd) return fail("has no host");
  return out;
}

}  // namespace services
