#pragma once
// Opens one chest of a rarity on the menu's chest screen, for a daily strip card or a store
// chest card. Its cards are drawn and credited when the chest is made, so leaving before the
// first tap loses only the animation. One opening at a time: callers ask IsOpening before
// they charge, and a refused start says so.
#include <functional>

#include "battle/rarity.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "menu/shop/shop_links.h"

namespace engine {
class GameObject;
}
namespace shared_ui {
class ChestButton;
class ChestSequenceManager;
}  // namespace shared_ui

namespace menu {

// Who asked for the chest: only the strip's chests resume the strip's countdown.
enum class DailyChestSource { Store, Strip };

class DailyRewardChestOpeningUI : public engine::Component, public IDailyChestOpening {
 public:
  bool hasStarted = false;
  // The chest template: builds one closed chest under this screen (default: a daily chest).
  std::function<shared_ui::ChestButton&(engine::GameObject& parent)> chestButton;
  engine::Ref<shared_ui::ChestButton> CurrentChest;

  shared_ui::ChestSequenceManager* chestSequenceManager();
  // The scene's opener, hidden or not.
  static DailyRewardChestOpeningUI* Find();
  bool IsOpening() const { return hasStarted; }
  // False, and nothing is made, while an opening runs.
  bool StartDailyReward(battle::Rarity chestRarity, DailyChestSource source);
  // A store chest card's opening.
  void StartDailyReward(battle::Rarity chestRarity) override { StartDailyReward(chestRarity, DailyChestSource::Store); }
  // False also while the bundle opener holds the shared runner.
  bool CanStart() const override;
  void SetDailyChestFinish();

  void OnDestroy() override;

 private:
  engine::Ref<shared_ui::ChestSequenceManager> manager_;
  engine::EventToken finishToken_ = 0, tapToken_ = 0;
  DailyChestSource source_ = DailyChestSource::Store;
  bool hidRunner_ = false;  // the runner's screen was hidden before this opening
};

}  // namespace menu
