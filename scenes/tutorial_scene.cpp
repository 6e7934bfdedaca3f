/*
 * Builds an ordinary level scene from the tutorial's own asset, then finds that level's screen by
 * name and lays the guidance over it.
 */
#include "scenes/tutorial_scene.h"

#include "battle_ui/guidance/tutorial_guidance_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "scenes/level_scene.h"

namespace scenes {

void BuildTutorialScene(engine::Scene& scene) {
  BuildLevelScene(scene, kTutorialLevelAsset);
  engine::GameObject* root = nullptr;
  // There is no break, so the last root with this name wins; with none, root stays null and the
  // level remains without guidance.
  for (const auto& r : scene.roots())
    if (r->name() == "UISystems") root = r.get();
  engine::GameObject* screen = root ? root->Find("InGameUI") : nullptr;
  if (!screen) {
    engine::log::Error("tutorial: the level screen is missing; no guidance");
    return;
  }
  battle_ui::BuildTutorialGuidance(scene, *root, *screen);
}

}  // namespace scenes
