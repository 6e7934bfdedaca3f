#pragma once
// The backend client's switchable console log: lines pass only while a Wexlo component
// exists with isLogModeActive on. Warnings always pass, as errors.
#include <string>

namespace services {

struct UserResponse;
struct InitResponse;
struct ProgressionData;
struct InitData;

class WexloLogger {
 public:
  static void Log(const std::string& text);
  // The same switch, at the engine log's debug level (not on the terminal by default).
  static void LogDebug(const std::string& text);
  static void LogWarning(const std::string& text);
  static void PrintUserResponse(const UserResponse& answer);
  static void PrintInitResponse(const InitResponse& answer);
  static void PrintProgressionData(const ProgressionData& record);
  static void PrintInitRequest(const InitData& record);
};

}  // namespace services
