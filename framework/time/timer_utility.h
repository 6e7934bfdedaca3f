#pragma once
// A countdown's settings and display, held by reward buttons and bosses; the holder runs it.
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace framework {

struct TimerUtility {
  float Timer = 0;
  float CountdownTime = 0;
  engine::Ref<engine::ui::Text> CountdownText;
  engine::Ref<engine::ui::Image> CountdownImage;
  std::function<void()> OnTimeEnded;
};

}  // namespace framework
