#pragma once
// One skill slot of the level screen. It waits hidden at its scene position and slides in
// (anchored Y to 0, on game time) when a skill takes it; it never goes through the popup
// queue and has no close of its own.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/ui/i_panel.h"

namespace engine::ui {
class RectTransform;
}

namespace battle_ui {

class SlotIcon;

class Slot : public engine::Component, public framework::IPanel {
 public:
  battle_ui::SlotIcon* SlotIcon();  // the first among the children, cached
  engine::ui::RectTransform* Rect();

  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Exit() override {}
  framework::IPanel* PanelType() const override { return const_cast<Slot*>(this); }
  bool CanClick() const override { return canClick_; }
  void SetCanClick(bool value) override { canClick_ = value; }
  bool IsOpened() const override { return isOpened_; }
  void SetIsOpened(bool value) override { isOpened_ = value; }

 private:
  void MoveTo(float y, std::function<void()> onComplete, float duration, engine::Ease ease);
  engine::Ref<battle_ui::SlotIcon> icon_;
  engine::Ref<engine::ui::RectTransform> rect_;
  bool canClick_ = false;
  bool isOpened_ = false;
};

}  // namespace battle_ui
