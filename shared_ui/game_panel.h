#pragma once
// Base of every popup panel. It scales its panel in on real time (game time is stopped while
// a popup shows) and hides at once; exit buttons close it through the scheduler.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/i_panel.h"

namespace shared_ui {

class GamePanel : public engine::Component, public framework::IPanel {
 public:
  static constexpr float kStartScale = 0.01f;
  static constexpr float kExitDuration = 0.5f;

  // ---- scene fields
  std::vector<engine::Ref<engine::ui::Button>> exitButtons;
  engine::Ref<engine::GameObject> overlayImage;    // the dimming image behind the panel
  engine::Ref<engine::GameObject> panelTransform;  // the object whose transform is scaled in

  // ---- framework::IPanel
  // Taps off, shows the panel and its overlay, scales the panel from 0.01 to 1 over
  // `duration` on real time; at the end it accepts presses, then onComplete.
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // At once, whatever the duration: no presses, taps on, scale 1, panel hidden (the overlay
  // stays), then onComplete. IsOpened stays set: the panel has been shown.
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // In-level close through the scheduler, only while the panel accepts presses.
  void Exit() override;
  // The panel itself: requests match by panel object.
  framework::IPanel* PanelType() const override { return const_cast<GamePanel*>(this); }
  bool CanClick() const override { return canClick_; }
  void SetCanClick(bool v) override { canClick_ = v; }
  bool IsOpened() const override { return isOpened_; }
  void SetIsOpened(bool v) override { isOpened_ = v; }

  // Menu close through the scheduler, with the current request's duration and ease.
  virtual void ExitForMainMenu();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void HideOverlay();
  // The popups' shared entrance: taps off, no presses, the panel shown and `scaled` grown from
  // kStartScale to 1 over `duration` on real time while `background` (if any) fades in to its
  // own alpha; at the end presses are taken, then onComplete.
  void PopIn(engine::GameObject& scaled, engine::ui::Image* background, std::function<void()> onComplete,
             float duration, engine::Ease ease);
  // The shared exit, at once: no presses, taps on, `scaled` (if any) back at scale 1, the panel
  // hidden. IsOpened stays set.
  void PopOut(engine::GameObject* scaled);

 private:
  bool canClick_ = false;
  bool isOpened_ = false;
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ui::ListenerId>> exitListeners_;
};

}  // namespace shared_ui
