#pragma once
// A chest's animator addressed by ChestAnimationType: when created it finds the first
// animator on its object or below and maps each member to the parameter of the same name.
// An animator whose parameter count is not the number of members is a scene fault (logged,
// no mapping); a set without a mapping is logged once per type and does nothing.
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace menu {

enum class ChestAnimationType { SetGray = 0, SetBlue = 1, SetPurple = 2 };

inline constexpr std::array<ChestAnimationType, 3> kChestAnimationTypes = {
    ChestAnimationType::SetGray, ChestAnimationType::SetBlue, ChestAnimationType::SetPurple};

constexpr std::string_view ChestAnimationTypeName(ChestAnimationType t) {
  switch (t) {
    case ChestAnimationType::SetGray: return "SetGray";
    case ChestAnimationType::SetBlue: return "SetBlue";
    case ChestAnimationType::SetPurple: return "SetPurple";
  }
  return "";
}

class ChestAnimationController : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::map<ChestAnimationType, int> hashDictionary;

  engine::Animator* Animator() const { return animator.Get(); }

  void Awake() override;
  virtual void SetupAnimationHashes();

  void SetTrigger(ChestAnimationType type);
  void SetBool(ChestAnimationType type, bool value);
  void SetInt(ChestAnimationType type, int value);
  void SetFloat(ChestAnimationType type, float value);

 private:
  const int* Lookup(ChestAnimationType type);
  std::set<ChestAnimationType> reported_;
};

}  // namespace menu
