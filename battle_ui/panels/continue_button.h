#pragma once
// A level-end button that pays nothing: it stands where the gem buttons go until those are
// in the build, so an end panel can still be left. A press raises OnButtonClicked at once.
#include <string>

#include "battle_ui/button_handler.h"
#include "battle_ui/level_screen_links.h"
#include "engine/core/event.h"
#include "engine/ui/ui_event.h"

namespace battle_ui {

class ContinueButton : public ButtonHandler, public IGemEarnButton {
 public:
  engine::Event<>& OnButtonClicked() override { return onButtonClicked_; }
  bool IsRewarded() const override { return false; }
  void SetRewardTags(const std::string&, const std::string&) override {}
  engine::ui::Button* B() override { return ButtonHandler::B(); }

  void ClickFunc() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Event<> onButtonClicked_;
  engine::Ref<engine::ui::Button> listened_;
  engine::ui::ListenerId listener_ = 0;
};

}  // namespace battle_ui
