#pragma once
// One closed chest on screen (the level-end choice, the menu's daily, store and bundle
// chests): its look, rarity, card table, the cards once drawn, its opening steps and its
// price (free, or a ticket, or a rewarded video). A press pays for it and raises
// OnButtonPressed, which carries the opening runner's start while the chest is enabled.
//
// Presses are refused while the runner opens a chest or waits for another chest's video, so
// a press can never charge for a chest that will not open.
#include <memory>
#include <string>
#include <vector>

#include "battle/rarity.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shared_ui/chests/card_probability_so.h"
#include "shared_ui/chests/chest_properties.h"
#include "shared_ui/chests/reward_card.h"

namespace shared_ui {

class ChestButton;
class ChestSequence;

// A chest's opening steps, in the order they play.
struct ChestSequenceData {
  std::vector<engine::Ref<ChestSequence>> chestSequences;
  engine::Ref<ChestButton> chestButton;
  int SequenceCount() const { return static_cast<int>(chestSequences.size()); }
};

class ChestButton : public engine::Component {
 public:
  static constexpr const char* kTapToOpen = "TAP TO OPEN";
  static constexpr const char* kFailedVideoEvent = "rewarded_chest_failed";

  // ---- scene fields
  std::shared_ptr<CardProbabilitySO> _cardProbabilitySo;
  int cardCount = 4;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> openedChest, closedChest, lockedChest;
  engine::Ref<engine::ui::RectTransform> RectTransform;
  std::shared_ptr<ChestSequenceData> chestSequenceData = std::make_shared<ChestSequenceData>();
  engine::Ref<engine::ui::Image> RewardIcon;
  engine::Ref<engine::ui::Image> chestStep2Image, chestStep3Image, chestStep4Image;
  engine::Ref<engine::Animator> chestOpeningAnimator;
  engine::Ref<engine::ui::RectTransform> BigChestRect;
  engine::Ref<engine::ui::Text> chestText;  // caption during the opening

  // ---- state
  engine::Event<ChestButton&> OnButtonPressed;
  engine::Vector2 StartPos{};   // world x, y when activated
  engine::Vector2 StartSize{};  // rectangle size when activated
  bool IsRewarded = false;
  std::vector<RewardCard> RewardCards;
  bool IsActivated = false;
  bool hasSpecificRarity = false;
  battle::Rarity ChestRarity = battle::Rarity::Common;

  const std::shared_ptr<CardProbabilitySO>& CardProbabilitySo() const { return _cardProbabilitySo; }
  bool IsOpened() const { return _isOpened; }
  void SetIsOpened(bool opened);
  // The animator controller the rarity's properties gave (empty: the scene's own).
  const std::string& OpeningAnimController() const { return animController_; }

  // The press.
  void ActivateButton();
  void SetProperties(const ChestProperties& p);
  void SetChestRarity(battle::Rarity r);
  void SetChestImageSprites(const std::string& opened, const std::string& closed);
  void SetChestOpeningAnimController(const std::string& controller);
  // Draws the cards (stable-sorted by their weapon's rarity, lowest first).
  void SetRewardCards();
  // Adds each card's blueprints to its weapon's stored count.
  void EarnRewardCards();
  void SetChestAsReward();
  virtual void SetRewardIcon(engine::ui::Image* image);
  void SetChestOpened();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Pay();
  void RaisePressed();

  bool _isOpened = false;
  std::string animController_;
  std::string videoIconSprite_;  // the badge's own sprite, put back once no ticket is held
  bool videoIconKnown_ = false;
  engine::ui::ListenerId clickListener_ = 0;
  engine::EventToken runnerToken_ = 0;
  bool runnerSubscribed_ = false;
};

}  // namespace shared_ui
