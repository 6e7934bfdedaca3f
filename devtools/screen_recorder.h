#pragma once
// The framework's screen recorder records. They carry no behaviour: the window's screenshots
// (--screenshot) do the recording here.
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/storage/json_bind.h"
#include "framework/core/singleton.h"

namespace devtools {

class BrackleScreenRecorder : public framework::Singleton<BrackleScreenRecorder> {};

// Data asset; nothing reads it.
struct RecorderData {
  int screenshotTakeCount = 0;
  int videoTakeCount = 0;
};

inline void from_json(const nlohmann::json& j, RecorderData& d) {
  engine::GetIf(j, "screenshotTakeCount", d.screenshotTakeCount);
  engine::GetIf(j, "videoTakeCount", d.videoTakeCount);
}

class InputShortcut : public engine::Component {};

}  // namespace devtools
