/*
 * Describes the machine and the application for the backend records. The first call of
 * DeviceInfo::Current runs Detect and caches the result; later calls return the same object by
 * reference, so a changed field is seen by all later readers until the cache is reset.
 */
#include "services/backend/device_info.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/core/statics.h"
#include "engine/net/hmac.h"
#include "engine/storage/data_folder.h"

namespace services {
namespace {

std::optional<DeviceInfo> g_device;
// A static reset drops the cached device, and the next Current() detects it anew. References
// obtained earlier must not be used after that.
ENGINE_STATIC_RESET([] { g_device.reset(); });

// Trims the end only. A trailing newline in the id file would otherwise change the hash.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

DeviceInfo Detect() {
  // A missing or blank id file leaves deviceUniqueIdentifier empty; otherwise it is the first 32
  // hex digits of the hash.
  DeviceInfo d;
  // An application-scoped id: the machine id never leaves the device as it is.
  if (auto id = engine::ReadFile("/etc/machine-id"); id && !Trim(*id).empty())
    d.deviceUniqueIdentifier = engine::HmacSha256Hex("camp-patrol", Trim(*id)).substr(0, 32);
  utsname u{};
  if (uname(&u) == 0) {
    d.deviceModel = std::string("desktop ") + u.machine;
    d.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  d.applicationIdentifier = "com.quorvane.camppatrol";
  d.applicationVersion = "0.1.0";
  d.engineVersion = "camp-patrol-engine 0.1";
  d.buildNumber = "1";
  // This is the usual precedence of the locale variables. The first non-empty one decides, even if
  // its language turns out to be Unknown.
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* n : names)
    if (const char* v = std::getenv(n); v && *v) {
      d.systemLanguage = LanguageFromLocale(v);
      break;
    }
  // The battery fields keep their unknown defaults.
  return d;
}

}  // namespace

DeviceInfo& DeviceInfo::Current() {
  if (!g_device) g_device = Detect();
  return *g_device;
}

const char* BatteryStatusName(BatteryStatus status) {
  switch (status) {
    case BatteryStatus::Charging: return "Charging";
    case BatteryStatus::Discharging: return "Discharging";
    case BatteryStatus::NotCharging: return "NotCharging";
    case BatteryStatus::Full: return "Full";
    case BatteryStatus::Unknown: break;
  }
  return "Unknown";
}

SystemLanguage LanguageFromLocale(const std::string& locale) {
  using L = SystemLanguage;
  static const std::map<std::string, L> byCode = {
      {"af", L::Afrikaans}, {"ar", L::Arabic},     {"eu", L::Basque},     {"be", L::Belarusian},
      {"bg", L::Bulgarian}, {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},
      {"nl", L::Dutch},     {"en", L::English},    {"et", L::Estonian},   {"fo", L::Faroese},
      {"fi", L::Finnish},   {"fr", L::French},     {"de", L::German},     {"el", L::Greek},
      {"he", L::Hebrew},    {"hu", L::Hungarian},  {"is", L::Icelandic},  {"id", L::Indonesian},
      {"it", L::Italian},   {"ja", L::Japanese},   {"ko", L::Korean},     {"lv", L::Latvian},
      {"lt", L::Lithuanian}, {"nb", L::Norwegian}, {"nn", L::Norwegian},  {"no", L::Norwegian},
      {"pl", L::Polish},    {"pt", L::Portuguese}, {"ro", L::Romanian},   {"ru", L::Russian},
      {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sk", L::Slovak},
      {"sl", L::Slovenian}, {"es", L::Spanish},    {"sv", L::Swedish},    {"th", L::Thai},
      {"tr", L::Turkish},   {"uk", L::Ukrainian},  {"vi", L::Vietnamese}};
  // "de_DE.UTF-8" is cut at the underscore to "de". Without a separator the whole text is the
  // code, so "C" becomes "c" and ends as Unknown.
  std::string code = locale.substr(0, locale.find_first_of("_.@"));
  // The unsigned char cast is needed because tolower is undefined for negative values other than
  // EOF.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "zh") {
    // Searches the full locale, since the region was cut from code: "zh_TW.UTF-8" is traditional,
    // "zh_CN" and plain "zh" are simplified.
    if (locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
        locale.find("Hant") != std::string::npos)
      return L::ChineseTraditional;
    return L::ChineseSimplified;
  }
  auto it = byCode.find(code);
  return it == byCode.end() ? L::Unknown : it->second;
}

}  // namespace services
