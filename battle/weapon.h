#pragma once
// A guardian's copy of the equipped weapon. Its level (the guardian's) picks the damage, the
// size and the trail colour from the level tables, offset by the data's start level; every
// enemy its trigger touches takes a freshly rolled hit (critical against the player's chance).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/damage.h"
#include "battle/i_enemy.h"
#include "battle/weapon_in_game_stat_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace engine {
class TrailRenderer;
}

namespace battle {

class Guardian;
class WeaponHitTrigger;

class Weapon : public engine::Component {
 public:
  // 0..255 per channel, as authored.
  struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    engine::Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  };

  float _trailMultiplier = 2;  // read by no code
  std::shared_ptr<WeaponInGameStatData> weaponInGameStatData;
  float TrailTime = 0.1f;
  Color32 damageColor;
  Color32 critDamageColor;
  int WeaponLevel = 0;  // start offset into the level tables
  Damage BaseDamage;
  std::vector<float> WeaponLevelDamageList;
  std::vector<float> LevelScale;  // uniform scale per weapon level (scene)

  WeaponHitTrigger* HitTrigger();
  engine::TrailRenderer* TrailRenderer();
  battle::Guardian* Guardian();

  void InitWeapon(std::shared_ptr<WeaponInGameStatData> data);
  void SetLevel(int level);
  float GetDamage(int level) const;
  void SetLevelScale(int level);
  void SetTrailColor(int level);
  Damage CalculateDamage();
  void GiveDamage(IEnemy* enemy);
  void SetTrailTime(bool on);
  engine::Routine ResetTrail();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Ref<WeaponHitTrigger> hitTrigger_;
  engine::Ref<engine::TrailRenderer> trail_;
  engine::Ref<battle::Guardian> guardian_;
  engine::EventToken hitToken_ = 0;
  engine::Ref<WeaponHitTrigger> subscribedTo_;
  std::optional<float> keptTrailTime_;  // set while a trail cut is pending
  int resetGeneration_ = 0;
};

}  // namespace battle
