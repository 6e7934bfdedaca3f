#pragma once
// Opens every chest of a granted bundle on the menu's chest screen, one after another. All the
// bundle's cards are drawn and credited, and its gems and tickets added, before the first
// chest is shown: the screen only plays the openings and, at the end, flies the gem and
// ticket icons to the counters. It stands below the chest runner beside the daily opener and
// shares the runner with it, so one of them opens chests at a time.
#include <functional>
#include <memory>
#include <vector>

#include "battle/rarity.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "menu/shop/bundle_data.h"
#include "menu/shop/shop_links.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace engine {
class GameObject;
}
namespace shared_ui {
class ChestButton;
}

namespace menu {

class Bundle;

class BundleChestOpeningUI : public engine::Component, public IBundleChestOpening, public shared_ui::IBundleChestOpener {
 public:
  static constexpr int kGemIcons = 50;
  static constexpr int kTicketIcons = 20;

  // The chest template: builds one closed bundle chest under this screen.
  std::function<shared_ui::ChestButton&(engine::GameObject& parent)> chestButton;
  std::vector<battle::Rarity> BundleChestRarityList;
  std::vector<engine::Ref<shared_ui::ChestButton>> BundleChestList;
  int BundleChestIndex = 0;
  std::function<void()> OnBundleOpeningInitialized, OnBundleOpeningFinished;
  engine::Ref<shared_ui::ChestButton> CurrentChest;

  shared_ui::ChestSequenceManager* chestSequenceManager();
  // The granted bundle card (null once it is gone).
  menu::Bundle* Bundle() const;
  // The scene's opener, hidden or not.
  static BundleChestOpeningUI* Find();

  void StartBundleChestReward(menu::Bundle& bundle) override;
  bool CanStart() const override;
  bool IsOpening() const { return opening_; }
  // Gem or ticket icons of a finished bundle still on their way (the input blocker is up).
  bool IsFlying() const { return *flights_ > 0; }

  void InitBundleChestList();
  void LoadBundleChestReward();
  bool IsBundleCompleted();
  void FinishBundleChestReward();
  void CompleteBundleChest() override;
  // The tap area's press: opens the chest shown.
  void OpenChest();

  void OnDestroy() override;

 private:
  void ListenForTap();
  void StopListening();
  void FlyRewards();

  engine::Ref<shared_ui::ChestSequenceManager> manager_;
  engine::Ref<menu::Bundle> bundle_;
  menu::BundleData data_;  // a copy: the card of a one-time bundle leaves the shop meanwhile
  bool opening_ = false;
  bool hidRunner_ = false;  // the runner's screen was hidden before this bundle
  engine::EventToken tapToken_ = 0, finishToken_ = 0;
  // Flights under way; the blocker has no count of its own, so only the last one lowers it.
  std::shared_ptr<int> flights_ = std::make_shared<int>(0);
};

}  // namespace menu
