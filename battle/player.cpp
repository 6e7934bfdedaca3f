/*
 * Runs one level's player state: health and death on one side, experience on the other. Awake
 * fills the thresholds first, because SetLevelUp and LevelUp both index that list; Start then
 * settles the lives and clears the level's money. A hit goes through TakeDamage to CheckForRevive,
 * which opens the revive offer or schedules the failure, and a gain goes through AddXp to LevelUp.
 * Bars and screen may be absent, and the state then changes without them.
 */
#include "battle/player.h"

#include <algorithm>

#include "battle/guardian.h"
#include "battle/remote_values.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "framework/core/helper.h"
#include "framework/economy/game_economy.h"
#include "framework/extensions/convert_string.h"
#include "framework/extensions/enumerable_extensions.h"
#include "framework/saving/current_level_saver.h"

namespace battle {

namespace {
constexpr const char* kXpAsset = "battle/level_xp_progression";
}

std::vector<int> Player::ParseXpValues(const std::string& text) {
  std::optional<std::vector<int>> parsed = framework::ConvertString::ToInt(text);
  const char* problem = nullptr;
  if (!parsed || parsed->empty())
    problem = "does not parse";
  else if (std::any_of(parsed->begin(), parsed->end(), [](int v) { return v <= 0; }))
    problem = "holds a threshold of 0 or less";
  if (!problem) return *parsed;
  engine::log::Error(std::string("ERR (REMOTE): xp_amount '") + text + "' " + problem + "; built-in thresholds used");
  // The dereference is unchecked, so kDefaultXpAmount must stay a text that ToInt can parse.
  return *framework::ConvertString::ToInt(kDefaultXpAmount);
}

void Player::Awake() {
  if (!levelXpProgression) levelXpProgression = engine().assets().Load<LevelXpProgression>(kXpAsset);
  // XpValues() dereferences this pointer unchecked, so a missing asset is replaced by an empty
  // object before the list is written.
  if (!levelXpProgression) levelXpProgression = std::make_shared<LevelXpProgression>();
  levelXpProgression->XpValues = ParseXpValues(battle::RemoteValues::PromptRemoteValues().valueXpAmount);
  healthBar_ = FindHealthBar(engine());
  skillBar_ = FindSkillBar(engine());
  SetLevelUp();
}

void Player::Start() {
  const bool reviveOff = !battle::RemoteValues::RwReviveOn();
  // Strictly below: with the switch off and a minimum of 5, level 3 starts without a life and
  // level 5 keeps it.
  if (reviveOff && framework::CurrentLevelSaver::Load() < battle::RemoteValues::RwReviveMinimumLevel())
    lifeCount_ -= 1;
  framework::GameEconomy::SetInGameMoney(0);
  if (IPiggyBankEarning* piggy = IPiggyBankEarning::Connected()) piggy->ResetPiggyBankEarning();
}

IHealthBar* Player::HealthBar() {
  // Looked up again while the reference is empty, so a bar created after Awake is still found.
  if (!healthBar_) healthBar_ = FindHealthBar(engine());
  return healthBar_.Get();
}

ISkillBar* Player::SkillBar() {
  if (!skillBar_) skillBar_ = FindSkillBar(engine());
  return skillBar_.Get();
}

void Player::SetLevelUp() {
  maxSkillPoint_ = framework::EnumerableExtensions::ClampIndex(XpValues(), currentLevel_);
  if (IHealthBar* bar = HealthBar()) bar->SetExactFillRate(1);
  if (ISkillBar* bar = SkillBar()) {
    bar->SetExactFillRate(0);
    bar->SetLevelText(std::to_string(currentLevel_ + 1));
  }
}

void Player::TakeDamage(float damage) {
  if (health_ > 0) {
    // Not cut at 0: a hit of 10 on 5 leaves -5 and a fill of -0.05.
    health_ -= damage;
    if (IHealthBar* bar = HealthBar()) bar->SetFillRateTo(health_ / 100.f);
  } else {
    health_ = 0;
    CheckForRevive();
  }
}

void Player::CheckForRevive() {
  if (isDead_) return;
  // The level was won first: its win plays out, no revive, no collapse, no failure.
  if (ILevelScreen* screen = FindLevelScreen(engine()); screen && screen->IsLevelWon()) return;
  // Set before the branches, so later hits return at the top until SetIsDead(false).
  isDead_ = true;
  IReviveOffer* revive = FindReviveOffer(engine());
  if (lifeCount_ > 0) {
    if (revive) revive->InitReviving();
    return;
  }
  // Set before the delay starts, so the loss already stands while the map collapses.
  deathDecided_ = true;
  if (revive) revive->CollapseMap();
  StartRoutine(framework::Helper::InvokeActionRealTime(
      [this] {
        // Looked up when the delay ends rather than captured, since the screen may be gone by
        // then.
        if (ILevelScreen* screen = FindLevelScreen(engine())) screen->FailGame();
      },
      kFailDelay));
}

void Player::IncreaseHealth(float increasePercentage) {
  health_ = std::clamp(health_ + increasePercentage, -2.f, 100.f);
  if (IHealthBar* bar = HealthBar()) bar->SetFillRateTo(health_ / 100.f);
}

void Player::AddXp(int amount) {
  skillPoint_ += amount;
  // Reaching the threshold exactly is not enough; the surplus carries into the next level.
  // A threshold of 0 cannot come from the thresholds list (ParseXpValues rejects it), but a
  // caller may still set one: any gain then levels up.
  const bool over = maxSkillPoint_ > 0 ? static_cast<double>(skillPoint_) / maxSkillPoint_ > 1.0 : skillPoint_ > 0;
  if (over) {
    // Subtracts the old threshold, so it must run before LevelUp replaces it: 400 points against
    // 350 carry 50 over.
    skillPoint_ -= maxSkillPoint_;
    LevelUp();
    return;
  }
  if (ISkillBar* bar = SkillBar()) bar->SetFillRateTo(maxSkillPoint_ > 0 ? static_cast<float>(skillPoint_) / maxSkillPoint_ : 0.f);
}

void Player::LevelUp() {
  currentLevel_ += 1;
  // Past the end the last threshold repeats: with seven entries, levels 6, 7 and 8 share the
  // seventh.
  maxSkillPoint_ = framework::EnumerableExtensions::ClampIndex(XpValues(), currentLevel_);
  if (ISkillBar* bar = SkillBar()) {
    bar->SetLevelText(std::to_string(currentLevel_ + 1));
    bar->ShowLevelUpText();
  }
  if (Guardian* hero = PlayerGuardian()) hero->SetLevelProperties(currentLevel_ + 1);
}

void Player::SetPlayerGuardian(Guardian* guardian) { playerGuardian_ = guardian; }

std::int64_t Player::TransformGUID() {
  if (guid_ == 0) guid_ = gameObject().InstanceId();
  return guid_;
}

}  // namespace battle
