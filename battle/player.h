#pragma once
// The state of the person playing one level: camp health in percent, lives left for a
// revive, the in-battle experience level and points, the critical-hit values every guardian
// weapon rolls against, and the hero guardian. Nothing is stored; each level scene starts
// from the defaults.
//
// Death: the hit that empties the health leaves it at or below 0; the next hit decides the
// death once (CheckForRevive). With a life left the revive offer opens; without one the camp
// collapses and the level fails 2 s of real time later. From that moment HasDecidedDeath()
// is true and the level-end code must not grant a success (the last wave may run out during
// the 2 s collapse). A death after a success was declared is not decided at all.
#include <memory>
#include <string>
#include <vector>

#include "battle/level_screen_hooks.h"
#include "battle/level_xp_progression.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace battle {

class Guardian;
class Tent;

class Player : public framework::Singleton<Player> {
 public:
  // Thresholds used when the remote "xp_amount" list is empty, unparsable or not positive.
  static constexpr const char* kDefaultXpAmount = "350,1000,2500,4000,5600,10000,50000";
  // Seconds of real time between a death without lives and the failed level.
  static constexpr float kFailDelay = 2.f;

  // ---- scene fields
  engine::Ref<Tent> tent;  // every enemy walks toward it
  int WeaponStartLevel = 0;  // serialised; no code reads it
  std::shared_ptr<LevelXpProgression> levelXpProgression;  // shared data asset

  // ---- properties
  float Health() const { return health_; }
  void SetHealth(float v) { health_ = v; }
  int LifeCount() const { return lifeCount_; }
  void SetLifeCount(int v) { lifeCount_ = v; }
  int CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int v) { currentLevel_ = v; }
  int SkillPoint() const { return skillPoint_; }
  void SetSkillPoint(int v) { skillPoint_ = v; }
  int MaxSkillPoint() const { return maxSkillPoint_; }
  void SetMaxSkillPoint(int v) { maxSkillPoint_ = v; }
  float CriticalChance() const { return criticalChance_; }
  void SetCriticalChance(float v) { criticalChance_ = v; }
  float CriticalDamage() const { return criticalDamage_; }
  void SetCriticalDamage(float v) { criticalDamage_ = v; }
  bool IsDead() const { return isDead_; }
  void SetIsDead(bool v) { isDead_ = v; }
  Guardian* PlayerGuardian() const { return playerGuardian_.Get(); }

  // True once a death without a life left has been decided: the level is lost, whatever
  // happens during the collapse delay. Never cleared within the level.
  bool HasDecidedDeath() const { return deathDecided_; }

  // ---- operations
  void TakeDamage(float damage);
  void IncreaseHealth(float increasePercentage);
  void CheckForRevive();
  void AddXp(int amount);
  void LevelUp();
  void SetLevelUp();
  void SetPlayerGuardian(Guardian* guardian);
  std::int64_t TransformGUID();

  // The thresholds from a remote text: the built-in list (logged) when it is empty, does not
  // parse, or holds a threshold of 0 or less.
  static std::vector<int> ParseXpValues(const std::string& text);

  void Awake() override;
  void Start() override;

 private:
  const std::vector<int>& XpValues() const { return levelXpProgression->XpValues; }
  IHealthBar* HealthBar();
  ISkillBar* SkillBar();

  std::int64_t guid_ = 0;
  int lifeCount_ = 1;
  engine::Ref<Guardian> playerGuardian_;
  float health_ = 100;
  int currentLevel_ = 0;
  float criticalChance_ = 0.001f;
  float criticalDamage_ = 1.5f;
  int maxSkillPoint_ = 0;
  int skillPoint_ = 0;
  bool isDead_ = false;
  bool deathDecided_ = false;
  engine::Ref<IHealthBar> healthBar_;
  engine::Ref<ISkillBar> skillBar_;
};

}  // namespace battle
