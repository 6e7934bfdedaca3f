/*
 * Steps through a list of weapon models and spawns a sample critical number through the floating
 * text pooler. The position in the list is a running index that At folds into range, so it may
 * grow past the list's size. Without a pooler in the scene the number is replaced by a warning.
 */
#include "devtools/dev_scenes/test.h"

#include <climits>

#include "battle/damage.h"
#include "battle/floating_text_pooler.h"
#include "engine/core/log.h"


namespace devtools {
namespace {

// The list must not be empty, since n is a divisor. With n = 4, index 5 gives 1 and index -1 gives
// 3.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
  const int n = static_cast<int>(list.size());
  const int i = ((index % n) + n) % n;  // the index may have wrapped past the int range
  return list[static_cast<std::size_t>(i)].Get();
}

}  // namespace

void Test::ChangeNextWeapon() {
  if (weaponList.empty()) return;
  // Hiding comes before showing, so a list of one model ends with that model visible.
  if (engine::GameObject* shown = At(weaponList, index)) shown->SetActive(false);
  index = index == INT_MAX ? 0 : index + 1;
  if (engine::GameObject* next = At(weaponList, index)) next->SetActive(true);
}

void Test::TestMat() {
  battle::FloatingTextPooler* pooler = battle::FloatingTextPooler::Instance();
  if (!pooler) {
    engine::log::Warning("Test: no floating numbers in this scene");
    return;
  }
  battle::Damage hit;
  hit.DamagePower = kNumberPower;
  hit.IsCritical = true;
  hit.Color = engine::Color::green();
  pooler->Spawn({0, 5, 0}, hit);
}

}  // namespace devtools
