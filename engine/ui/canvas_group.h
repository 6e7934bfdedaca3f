#pragma once
// Fades and gates a whole branch of the interface. The groups on an object and its parents
// combine: alphas multiply, and any group that is not interactable (or does not block
// raycasts) switches that off for everything below it. A group that ignores its parents
// stops the walk. Disabled groups do not count.
#include "engine/core/component.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  ~CanvasGroup() override;
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

float GroupAlpha(const GameObject& object);
bool GroupsAllowRaycasts(const GameObject& object);
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine::ui
