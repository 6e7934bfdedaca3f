/*
 * Scales the alphas of a collected set of graphics by one common value. Two lists run in parallel,
 * the graphics and their full alphas, and the same index must mean the same graphic in both.
 * Collecting happens on first use through SetAlpha or Add, unless Setup was called before.
 */
#include "framework/ui/alpha_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace framework {

void AlphaGroup::Setup() {
  isSetUp_ = true;
  graphics_.clear();
  for (engine::ui::Graphic* g : gameObject().GetComponentsInChildren<engine::ui::Graphic>(true)) {
    if (!includeSelf && &g->gameObject() == &gameObject()) continue;
    const bool excluded = std::any_of(excludeList.begin(), excludeList.end(),
                                      [g](const engine::Ref<engine::ui::Graphic>& e) { return e.Get() == g; });
    if (!excluded) graphics_.emplace_back(g);
  }
  SetCurrentAlphaValue();
}

void AlphaGroup::SetCurrentAlphaValue() {
  graphicAlphas_.clear();
  // A graphic that has gone still gets an entry, which keeps the indexes matched.
  for (auto& g : graphics_) graphicAlphas_.push_back(g ? g->alpha() : 0.f);
}

void AlphaGroup::SetAlpha(float value) {
  if (!isSetUp_) Setup();
  // The recorded alpha is scaled, not the current one, so calls do not compound: a full alpha of
  // 0.8 at value 0.5 gives 0.4 however often it is set, and value 1 restores 0.8.
  for (std::size_t i = 0; i < graphics_.size() && i < graphicAlphas_.size(); ++i)
    if (engine::ui::Graphic* g = graphics_[i].Get()) g->SetAlpha(graphicAlphas_[i] * value);
}

void AlphaGroup::Add(engine::ui::Graphic& graphic) {
  // Before the first set-up the group is collected first, so the others are not lost.
  if (!isSetUp_) Setup();
  for (auto& g : graphics_)
    if (g.Get() == &graphic) return;
  graphics_.emplace_back(&graphic);
  // The alpha at this moment becomes the full one, even while the group is faded.
  graphicAlphas_.push_back(graphic.alpha());
}

void AlphaGroup::Remove(engine::ui::Graphic& graphic) {
  for (std::size_t i = 0; i < graphics_.size(); ++i)
    if (graphics_[i].Get() == &graphic) {
      graphics_.erase(graphics_.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < graphicAlphas_.size()) graphicAlphas_.erase(graphicAlphas_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

}  // namespace framework
