#pragma once
// What the level life cycle reports to the analytics layer: the level-progression records,
// named by the level ("7" or "level_tutorial"), and the attribution milestones of a completed
// level. The analytics layer implements it and scenes/ connects it; with nothing connected
// nothing is reported. A fresh engine starts unconnected (connect after the Engine is built).
#include <string>

namespace framework {

class ILevelReports {
 public:
  virtual ~ILevelReports() = default;
  virtual void LogLevelStartEvent(const std::string& level) = 0;
  virtual void LogLevelCompleteEvent(const std::string& level) = 0;
  virtual void LogLevelFailEvent(const std::string& level) = 0;
  virtual void StageCompletedAttributionEvent(int stage) = 0;
  virtual void LevelSuccessAttributionEvent() = 0;

  static ILevelReports* Connected();  // null: nothing connected
  static void Connect(ILevelReports* reports);
};

}  // namespace framework
