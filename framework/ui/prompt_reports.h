#pragma once
// What a rewarded offer prompt reports to the analytics layer: it was offered or declined
// (its prompt id). The analytics layer implements it and scenes/ connects it; with nothing
// connected nothing is reported. A fresh engine starts unconnected (connect after the Engine
// is built).
#include <string>

namespace framework {

class IPromptReports {
 public:
  virtual ~IPromptReports() = default;
  virtual void LogPromptOfferedEvent(const std::string& promptID) = 0;
  virtual void LogPromptDeclinedEvent(const std::string& promptID) = 0;

  static IPromptReports* Connected();  // null: nothing connected
  static void Connect(IPromptReports* reports);
};

}  // namespace framework
