#pragma once
// Stand-in for what the platform tells about the device and the application. Filled from
// the desktop on first use; tests overwrite fields.
#include <string>

#include "services/backend/system_language.h"

namespace services {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct DeviceInfo {
  std::string deviceUniqueIdentifier;  // stable per machine and application
  std::string deviceModel;
  std::string operatingSystem;
  std::string applicationIdentifier;
  std::string applicationVersion;
  std::string engineVersion;
  std::string buildNumber;
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  float batteryLevel = -1;  // charge fraction 0..1, -1 when unknown
  BatteryStatus batteryStatus = BatteryStatus::Unknown;

  // The device of this run (filled on first use).
  static DeviceInfo& Current();
};

const char* BatteryStatusName(BatteryStatus status);
// From a locale text such as "de_DE.UTF-8"; Unknown when it names no listed language.
SystemLanguage LanguageFromLocale(const std::string& locale);

}  // namespace services
