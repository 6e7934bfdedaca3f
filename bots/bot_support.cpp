/*
 * Shared lookups, button checks and seeded numbers for the bots, where a missing object gives null
 * or false. KeptByName tests its last hit before giving it again and searches only when that test
 * fails. Presses pass Pressable before they reach the interface input, so a hidden or disabled
 * button gets no click.
 */
#include "bots/bot_support.h"

#include "battle_ui/button_handler.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"

namespace bots {

engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) { return root.FindDeep(name); }

engine::GameObject* KeptByName::Below(engine::GameObject& root) {
  if (engine::GameObject* g = kept_.Get(); g && root_.Get() == &root && g->name() == name_) {
    // Climbs the parents because an object moved elsewhere stays alive under the same name;
    // starting at g lets the root itself match.
    for (engine::GameObject* up = g; up; up = up->parent())
      if (up == &root) return g;
  }
  root_ = engine::Ref<engine::GameObject>(&root);
  engine::GameObject* found = root.FindDeep(name_);
  kept_ = engine::Ref<engine::GameObject>(found);
  return found;
}

engine::GameObject* KeptByName::Shown(engine::Engine& engine) {
  // An unset root_ marks the kept object as found by this search; Below sets it, so switching
  // between the two searches afresh.
  if (engine::GameObject* g = kept_.Get(); g && !root_ && g->activeInHierarchy() && !g->destroyPending() && g->name() == name_)
    return g;
  root_.Reset();
  engine::GameObject* found = engine.Find(name_);
  kept_ = engine::Ref<engine::GameObject>(found);
  return found;
}

bool Pressable(engine::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  auto* b = g->GetComponent<engine::ui::Button>();
  return b && b->IsInteractable();
}

bool Pressable(battle_ui::ButtonHandler* b) {
  return b && b->gameObject().activeInHierarchy() && b->B() && b->B()->IsInteractable();
}

bool PressIfPressable(engine::Engine& engine, engine::GameObject* g) {
  return Pressable(g) && engine::ui::Input::Of(engine).ClickObject(*g);
}

bool VideoReady() {
  services::RWManager* ads = services::RWManager::Instance();
  services::RWStatusHandler* status = ads ? ads->rwStatusHandler() : nullptr;
  return status && status->RwStatus() == services::RWStatus::Available;
}

std::uint64_t SplitMix(std::uint64_t& state) {
  // The sum wraps modulo 2^64: from state 0, the second call leaves 0x3C6EF372FE94F82A.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace bots
