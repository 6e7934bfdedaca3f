#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.f : std::clamp(a, 0.f, 1.f); }

namespace {
// Visits the enabled groups from the object up; the visitor returns false to stop.
template <class Fn>
void WalkGroups(const GameObject& object, Fn&& fn) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    bool stop = false;
    for (auto& c : g->components()) {
      CanvasGroup* group = c->destroyed() ? nullptr : ComponentAs<CanvasGroup>(c.get());
      if (!group || !group->enabled()) continue;
      if (!fn(*group)) return;
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float GroupAlpha(const GameObject& object) {
  float a = 1;
  WalkGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool GroupsAllowRaycasts(const GameObject& object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    ok = g.blocksRaycasts();
    return ok;
  });
  return ok;
}

bool GroupsAllowInteraction(const GameObject& object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    ok = g.interactable();
    return ok;
  });
  return ok;
}

}  // namespace engine::ui
