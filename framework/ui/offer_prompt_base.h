#pragma once
// Base of a popup that offers something and can be accepted or refused: the panel pops in
// (scale 0 to 1, ease out-quart) with its dimming overlay, the refuse control appears 2 s of
// game time after opening, and closing flies the panel to its close-up point while it shrinks.
// RewardedOfferBasePrompt adds the analytics of an offered and a declined rewarded offer.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace framework {

class OfferPromptBase : public engine::Component {
 public:
  static constexpr float kRefuseButtonDelay = 2;  // game time
  static constexpr float kPanelDuration = 0.3f;

  // ---- scene fields
  engine::Ref<engine::GameObject> promptPanel;
  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::ui::Button> acceptButton;  // may be absent
  engine::Ref<engine::ui::Button> refuseButton;  // may be absent; the prompt's close control
  engine::Vector3 closeUpPosition{};             // where the panel travels while closing
  engine::Vector3 startPosition{};               // the panel's position when the prompt was created

  void Awake() override;
  void OnDestroy() override;

  virtual void OpenPanel();
  virtual void ClosePanel();
  virtual void Accept();
  virtual void Refuse();
  virtual OfferPromptBase& OnAccept(std::function<void()> action);
  virtual OfferPromptBase& OnRefuse(std::function<void()> action);
  virtual OfferPromptBase& SetCloseUpPoint(engine::Vector3 point);
  void SetCloseButtonsActive(bool visible);

 protected:
  std::function<void()> _onAcceptOffer;
  std::function<void()> _onRefuseOffer;

 private:
  engine::Ref<engine::ui::Button> acceptListened_, refuseListened_;
  engine::ui::ListenerId acceptListener_ = 0, refuseListener_ = 0;
};

class RewardedOfferBasePrompt : public OfferPromptBase {
 public:
  std::string rewardedID;
  bool isTriggeredRW = false;  // kept for the scenes; nothing reads it

  const std::string& RewardedID() const { return rewardedID; }

  // Reports the offer, then opens.
  void OpenPanel() override;
  // Reports the refusal, closes, then runs the refusal action.
  void Refuse() override;
  // How often this prompt has been shown (stored per prompt id).
  int GetPromptShowCount() const;
};

}  // namespace framework
