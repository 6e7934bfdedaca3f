/*
 * Assembles the level-end chest screen in a single Instantiate callback: the runner's screen
 * first, then the choice under the runner's content, then three chests entered in its list. The
 * callback has run by the time Instantiate returns, which is what makes the returned runner valid.
 */
#include "battle_ui/chests/level_end_chests.h"

#include <string>

#include "battle_ui/chests/mystery_chest_ui.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/builders.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace battle_ui {

using engine::GameObject;
using engine::Vector2;

// One Instantiate for the screen and the choice, so neither wakes before both are whole.
shared_ui::ChestSequenceManager& BuildLevelEndChests(GameObject& parent) {
  shared_ui::ChestSequenceManager* runner = nullptr;
  parent.engine().Instantiate(
      [&](GameObject& root) {
        runner = &shared_ui::FillChestScreen(root);
        GameObject& choice = engine::ui::build::Fill(shared_ui::ChestContent(*runner), "MysteryChestUI");
        auto* mystery = choice.AddComponent<MysteryChestUI>();
        for (int i = 0; i < 3; ++i) {
          const Vector2 pos{-340.f + 340.f * static_cast<float>(i), 0};
          mystery->chestList.emplace_back(&shared_ui::BuildChest(choice, "Chest" + std::to_string(i + 1),
                                                                 shared_ui::ChestStepKind::Level, pos));
        }
        // Switched off before anything wakes, so MysteryChestUI::OnEnable rolls and draws when the
        // screen is shown and not when it is built.
        root.SetActive(false);
      },
      &parent, shared_ui::kChestScreenName);
  return *runner;
}

}  // namespace battle_ui
