#pragma once
// The level-end chest choice: a fixed set of closed chests, each with a rarity rolled from
// the runner's chest rarity table and its cards drawn when the screen appears. The first
// chest opens for free; once one has opened, every chest still closed costs a ticket or a
// rewarded video. When every chest is open the game goes back to the main menu; the runner's
// back-to-menu button, shown after each opening, leaves earlier.
#include <vector>

#include "battle/rarity.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "shared_ui/chests/chest_properties.h"

namespace shared_ui {
class ChestButton;
class ChestSequenceManager;
}  // namespace shared_ui

namespace battle_ui {

class MysteryChestUI : public engine::Component {
 public:
  static constexpr float kShrinkDuration = 0.5f;  // real time
  static constexpr int kRarityCount = 4;

  std::vector<engine::Ref<shared_ui::ChestButton>> chestList;

  shared_ui::ChestSequenceManager* Manager();

  // The rarity a roll v gives: the first of at most kRarityCount entries whose running
  // share reaches v; Common when none does.
  static battle::Rarity RollRarity(const shared_ui::ChestProbabilitySO* table, float v);

  void OnEnable() override;
  void OnDisable() override;
  void OnChestOpeningInit();
  void OnChestFinished();

 private:
  engine::Ref<shared_ui::ChestSequenceManager> _chestSequenceManager;
  engine::EventToken finishedToken_ = 0, initToken_ = 0;
  engine::Ref<shared_ui::ChestSequenceManager> subscribedTo_;
};

}  // namespace battle_ui
