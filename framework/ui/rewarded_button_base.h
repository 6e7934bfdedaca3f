#pragma once
// Base of a button that pays its reward through a rewarded offer; subclasses decide what
// accepting does.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace framework {

class RewardedButtonBase : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> acceptButton;
  std::string rewardedID;
  bool isTriggeredRW = false;

  const std::string& RewardedID() const { return rewardedID; }
  virtual void Accept() {}
};

}  // namespace framework
