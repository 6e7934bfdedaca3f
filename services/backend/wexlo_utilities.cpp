/*
 * Gives the rest of the backend client its helpers and keeps no state between calls. The calls
 * that save, read, test or delete a file first put the name through ValidName, and a refused name
 * ends the call before the disk is touched. ReportDamagedFile is the failure branch of
 * TryJsonConvertByFileName, which gets there only with a name that ReadFromFile accepted.
 */
#include "services/backend/wexlo_utilities.h"

#include <cctype>
#include <filesystem>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/hmac.h"
#include "engine/storage/data_folder.h"
#include "services/backend/network_reachability.h"
#include "services/backend/wexlo_base.h"
#include "services/clock/device_clock.h"

namespace services {
namespace {

// Joining an absolute path would drop the data folder from the result, one reason why ValidName
// refuses a slash.
std::filesystem::path PathOf(const std::string& filename) {
  return engine::Engine::Current().dataFolder() / filename;
}

// A plain file name: the client only ever names its own files.
bool ValidName(const std::string& filename) {
  // "." and ".." hold no slash but name directories, so they need tests of their own; "save.json"
  // passes, "a/b" does not.
  return !filename.empty() && filename.find('/') == std::string::npos && filename != "." && filename != "..";
}

}  // namespace

std::string WexloUtilities::SignString(std::string_view data, std::string_view secretKey) {
  // The key goes first here, the reverse of this method's own order. Swapped arguments would still
  // compile and give a different signature.
  return engine::HmacSha256Hex(secretKey, data);
}

std::int64_t WexloUtilities::Timestamp() { return DeviceClock::UtcNowMs(); }

bool WexloUtilities::IsConnected() { return Reachability::Current() != NetworkReachability::NotReachable; }

std::string WexloUtilities::ConnectionType() {
  switch (Reachability::Current()) {
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "cellular";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    // There is no default label, so a compiler with switch warnings can point out an enumerator
    // added later.
    case NetworkReachability::NotReachable: break;
  }
  return "notReachable";
}

// The language's integer value is the index, so the order of the table is part of its meaning: 14
// gives "FR", while -1 and 43 are logged and give "EN". Repeated codes are separate entries and
// must stay.
std::string WexloUtilities::GetISOCODE(int lang) {
  static const char* const kCodes[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                       "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT",
                                       "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK",
                                       "SL", "ES", "SV", "TH", "TR", "UK", "VI", "ZH", "ZH", "EN"};
  // Catches an entry added or dropped by accident, but not two that changed places.
  static_assert(std::size(kCodes) == 43);
  if (lang < 0 || lang >= static_cast<int>(std::size(kCodes))) {
    engine::log::Error("(Wexlo) GetISOCODE: language value " + std::to_string(lang) + " is out of range; EN used");
    return "EN";
  }
  return kCodes[lang];
}

bool WexloUtilities::SaveToFile(const std::string& filename, std::string_view text) {
  if (!ValidName(filename)) {
    engine::log::Error("(Wexlo) SaveToFile: not a plain file name: " + filename);
    return false;
  }
  return engine::WriteFileAtomic(PathOf(filename), text);
}

std::optional<std::string> WexloUtilities::ReadFromFile(const std::string& filename) {
  if (!ValidName(filename)) {
    engine::log::Error("(Wexlo) ReadFromFile: not a plain file name: " + filename);
    return std::nullopt;
  }
  return engine::ReadFile(PathOf(filename));
}

bool WexloUtilities::IsFileExists(const std::string& filename) {
  std::error_code ec;
  // With the error code overload a failed lookup gives false instead of throwing; a directory
  // gives false too.
  return ValidName(filename) && std::filesystem::is_regular_file(PathOf(filename), ec);
}

void WexloUtilities::DeleteFile(const std::string& filename) {
  if (!ValidName(filename)) return;
  std::error_code ec;
  std::filesystem::remove(PathOf(filename), ec);
  // Removing a file that does not exist sets no error, so deleting twice is silent.
  if (ec) engine::log::Error("(Wexlo) cannot delete " + filename + ": " + ec.message());
}

void WexloUtilities::ReportDamagedFile(const std::string& fileName, const std::string& rawMessage) {
  // A parser's message quotes what it read, and the file may hold any bytes.
  const std::string message = engine::log::Excerpt(rawMessage, 200);
  engine::log::Error("(Wexlo) " + fileName + " cannot be read: " + message);
  engine::SetAside(PathOf(fileName));
  WexloBase::Event("json_convert_error", CustomData().AddObject("error", message));
}

std::int64_t WexloUtilities::ElapsedMs(std::int64_t now, std::int64_t then) {
  std::int64_t elapsed = 0;
  if (!__builtin_sub_overflow(now, then, &elapsed)) return elapsed;
  // Subtraction overflows only when the signs differ, so the sign of `then` tells the direction:
  // now 5 with the smallest int64 as `then` saturates to the maximum, now -2 with the largest
  // gives the minimum.
  return then < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

void WexloUtilities::PauseGame() { engine::Engine::Current().Pause(engine::PauseReason::BackendPrompt); }
void WexloUtilities::ResumeGame() { engine::Engine::Current().Resume(engine::PauseReason::BackendPrompt); }

// Written by hand to keep the exact spacing, a space after the colon and none after the comma. No
// fields give "{}".
std::string WexloUtilities::BuildCustomJson(const CustomData::Fields& fields) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : fields) {
    if (!first) out += ",";
    first = false;
    out += DumpJson(nlohmann::json(key));
    out += ": ";
    out += DumpJson(nlohmann::json(CustomData::ToText(value)));
  }
  out += "}";
  return out;
}

std::string WexloUtilities::ToLowerString(RequestType type) {
  std::string s = WexloRequest::TypeName(type);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace services
