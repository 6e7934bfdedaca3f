#pragma once
// A skill card of the level-up offer. The card grants its skill on a pick; when the reward
// rule allows it and the skill is not at its top, its second phase offers one more level of
// the same skill for a ticket or a rewarded video, with a refusal that fades in. Stars show
// the skill's level and flash the level to be gained.
#include <string>
#include <vector>

#include "battle/skills/skill_catalog.h"
#include "battle_ui/reward_button.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/alpha_group.h"

namespace battle {
class Skill;
}

namespace battle_ui {

class LevelUpUI;

// The level stars of a card; a star's first child is its lit part.
class LevelStars : public engine::Component {
 public:
  static constexpr float kFlashDuration = 0.7f;
  static constexpr float kFlashAlpha = 0.2f;

  std::vector<engine::Ref<engine::ui::Image>> Stars;

  void SetLit(std::size_t star, bool lit);
  // Alpha 1, then back and forth to 0.2 without end, on real time.
  void LightStar(std::size_t star);
  void StopStar(std::size_t star);
  void OnEnable() override { CompleteAll(); }
  void OnDisable() override { CompleteAll(); }

 private:
  void CompleteAll();
  engine::TweenId FlashId(std::size_t star) const;
};

// The one-more-level offer on a card: faded in with its refusal button.
class LevelRewardOffer : public engine::Component {
 public:
  engine::Ref<framework::AlphaGroup> AlphaGroup;
  engine::Ref<engine::ui::Button> NoThanksRewardButton;
};

class LevelUpButton : public TaggedRewardButton<AppearingRewardButton> {
 public:
  static constexpr int kTopLevel = 5;
  static constexpr float kBounceScale = 0.9f;
  static constexpr float kBounceDuration = 0.23f;
  static constexpr float kOfferFade = 2;

  // ---- scene fields
  battle::SkillTemplate skill;  // the skill this card grants
  int ID = 0;
  std::vector<std::string> descriptionList;  // one per skill level
  engine::Ref<engine::ui::Text> DescriptionText;
  bool shouldSeenStars = true;

  engine::Ref<battle::Skill> Skill;  // the card's own skill, made when the level loads
  bool IsSecondClick = false;
  engine::Vector2 StartPosition{};

  const char* SkillTypeName() const;

  // The card's skill under the slot manager's skill holder, tagged with the card's ID.
  void SetSkill();
  virtual void SetDescription();
  void SetLevelStars(bool isFlashed);
  void AppearOffer(float duration);
  // The plain close: a bounce, then the panel closes and the experience bar empties.
  void CloseUI();
  // The second press: one more level for a ticket or a video.
  void CloseUIRw();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ClickFunc() override;
  // Told by the panel: the offer hidden, pressable.
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void InitReward() override {}  // the card's rule is checked at its pick

  LevelUpUI* Panel();
  LevelStars* Stars();
  LevelRewardOffer* RewardOffer();

 protected:
  int OwnedLevel() const;  // the owned skill's level, 0 when not owned

 private:
  void Refuse();
  void OneMoreLevel();
  engine::Ref<LevelUpUI> panel_;
  engine::Ref<LevelStars> stars_;
  engine::Ref<LevelRewardOffer> offer_;
  engine::Ref<engine::ui::Button> refuseListened_;
  engine::ui::ListenerId refuseListener_ = 0;
};

class BaseLevelUpButton : public LevelUpButton {};
class ObtainableButton : public BaseLevelUpButton {};
class ConsumableButton : public BaseLevelUpButton {};
class ThunderButton : public LevelUpButton {};
class FireWallButton : public LevelUpButton {};

// "+" + the skill's level info + " COINS".
class GoldButton : public LevelUpButton {
 public:
  void Start() override;
  void SetDescription() override;
};

// "%" + the skill's level info + " HEALTH", after the base description.
class HealthButton : public LevelUpButton {
 public:
  void SetDescription() override;
};

}  // namespace battle_ui
