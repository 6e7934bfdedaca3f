#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {
// How many groups there are (enabled or not) that fade, refuse interaction or let raycasts
// through: every control asks its groups each frame, and while there is none the answer is
// known without walking up the tree.
struct Counts {
  int fading = 0, refusing = 0, passing = 0;
};
Counts g_counts;
void Count(int& counter, bool before, bool after) { counter += static_cast<int>(after) - static_cast<int>(before); }
}  // namespace

CanvasGroup::~CanvasGroup() {
  Count(g_counts.fading, alpha_ != 1, false);
  Count(g_counts.refusing, !interactable_, false);
  Count(g_counts.passing, !blocksRaycasts_, false);
}

void CanvasGroup::SetAlpha(float a) {
  const float before = alpha_;
  alpha_ = std::isnan(a) ? 0.f : std::clamp(a, 0.f, 1.f);
  Count(g_counts.fading, before != 1, alpha_ != 1);
}

void CanvasGroup::SetInteractable(bool v) {
  Count(g_counts.refusing, !interactable_, !v);
  interactable_ = v;
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
  Count(g_counts.passing, !blocksRaycasts_, !v);
  blocksRaycasts_ = v;
}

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
  if (g_counts.fading == 0) return 1;
  float a = 1;
  WalkGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool GroupsAllowRaycasts(const GameObject& object) {
  if (g_counts.passing == 0) return true;
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    ok = g.blocksRaycasts();
    return ok;
  });
  return ok;
}

bool GroupsAllowInteraction(const GameObject& object) {
  if (g_counts.refusing == 0) return true;
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    ok = g.interactable();
    return ok;
  });
  return ok;
}

}  // namespace engine::ui
