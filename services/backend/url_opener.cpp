/*
 * Checks an address, records and logs it, then passes it to the handler if one is set; a refused
 * address reaches neither the record nor the handler.
 */
#include "services/backend/url_opener.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace services {
namespace {
std::vector<std::string> g_opened;
std::function<void(const std::string&)> g_handler;
ENGINE_STATIC_RESET([] {
  g_opened.clear();
  g_handler = nullptr;
});
}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t rest;
  if (lower.rfind("https://", 0) == 0) rest = 8;
  else if (lower.rfind("http://", 0) == 0) rest = 7;
  else return false;
  if (url.size() <= rest) return false;
  // Refuses spaces and control characters; the unsigned cast keeps bytes above 0x7f from counting
  // as negative.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::log::Warning("link not opened: only http and https addresses are opened");
    return false;
  }
  g_opened.push_back(url);
  engine::log::Info("open link: " + url);
  if (g_handler) g_handler(url);
  return true;
}

const std::vector<std::string>& UrlOpener::Opened() { return g_opened; }

void UrlOpener::SetHandler(std::function<void(const std::string&)> handler) { g_handler = std::move(handler); }

}  // namespace services
