#pragma once
// The real menu scene opened on its store tab, on a clock the test sets, for the shop's own
// tests and the shop bot's: a player past the menu's guidance whose bundle prompt has shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/test_support.h"
#include "engine/ui/input.h"
#include "framework/economy/currency_ui.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/menu_screen.h"
#include "menu/rewards/bundle_chest_opening_ui.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/tabs/tab_switching.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "services/clock/device_clock.h"
#include "scenes/remote_keys.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace scenes::testing {

class StoreTabTest : public ::testing::Test {
 protected:
  // 2026-03-10 12:00:00 UTC.
  static constexpr std::int64_t kNoon = 1'773'144'000'000;

  engine::test::TestEngine e;
  // Runs once the remote records are installed, before the menu is built.
  virtual void BeforeMenu() {}
  void SetUp() override {
    services::DeviceClock::SetFixed(kNoon);
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers.AddComponent<framework::GameManager>();
    scenes::AddRemoteConfigManager(managers);
    menu::ShopPromptManager::shopPromptShown = true;
    // A player past the menu's guidance (it has its own tests).
    framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
    BeforeMenu();
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    ASSERT_TRUE(e->RunUntil([&] { return e->activeScene() && e->activeScene()->name() == scenes::kMainMenuScene; }, 120));
    e->RunFrames(10);
    ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(*e->Find(menu::kStoreFooterButtonName)));
    e->RunFrames(10);
    ASSERT_EQ(menu::TabSwitching::Instance()->currentMenuTab, menu::MenuTabType::SHOP);
  }
  void TearDown() override { services::DeviceClock::UseDevice(); }

  shared_ui::ChestSequenceManager& runner() {
    return *e->FindObjectOfType<shared_ui::ChestSequenceManager>(true);
  }
  menu::BundleChestOpeningUI& opener() { return *menu::BundleChestOpeningUI::Find(); }
  menu::BundleManager& shop() { return *e->FindObjectOfType<menu::BundleManager>(); }
  bool ScreenShown() { return runner().gameObject().activeInHierarchy(); }
  bool Blocking() { return framework::RayBlocker::Instance()->IsBlocking(); }
  int Flying(const std::string& tag) {
    int n = 0;
    for (auto& c : framework::UIManager::Instance()->CurrencyUI()->gameObject().children())
      if (c->activeSelf() && c->name() == tag) ++n;
    return n;
  }
  static int Stored(const std::set<std::string>& weapons) {
    int n = 0;
    for (const std::string& w : weapons) n += framework::WeaponBlueprintSaver::Load(w);
    return n;
  }
  // Taps the chest screen, as a player taps through, until it hides; counts the openings.
  int TapThrough(int maxFrames = 60 * 120) {
    int openings = 0;
    engine::EventToken token = runner().OnChestOpeningInitialized.Subscribe([&] { ++openings; });
    for (int f = 0; f < maxFrames && ScreenShown(); ++f) {
      if (f % 20 == 0)
        if (engine::GameObject* tap = e->Find(shared_ui::kChestTapButtonName)) engine::ui::Input::Of(*e).ClickObject(*tap);
      e->Step();
    }
    runner().OnChestOpeningInitialized.Unsubscribe(token);
    return openings;
  }
};

}  // namespace scenes::testing
