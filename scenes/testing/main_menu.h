#pragma once
// The real main menu scene for its own tests and the menu bot's: a player past the menu's
// guidance whose bundle prompt has shown, with helpers that press as a player does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/assets.h"
#include "engine/ui/input.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/map/journey_tab.h"
#include "menu/map/map_card_so.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/weapons/weapon_scroll.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/remote_keys.h"

namespace scenes::testing {

class MainMenuTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;

  void SetUp() override {
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers.AddComponent<framework::GameManager>();
    scenes::AddRemoteConfigManager(managers);
  }

  std::string Active() { return e->activeScene() ? e->activeScene()->name() : ""; }

  void OpenMenu() {
    // A player past the menu's guidance (it has its own tests).
    framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
    menu::ShopPromptManager::shopPromptShown = true;  // the run's bundle prompt is not what these test
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    ASSERT_TRUE(e->RunUntil([&] { return Active() == scenes::kMainMenuScene; }, 120));
    e->RunFrames(5);
  }

  engine::GameObject& Find(const std::string& name) {
    engine::GameObject* g = e->Find(name);
    if (!g) ADD_FAILURE() << "no object " << name;
    return g ? *g : e->CreateObject("missing");
  }
  void Click(const std::string& name) {
    EXPECT_TRUE(engine::ui::Input::Of(*e).ClickObject(Find(name))) << name;
    e->RunFrames(2);
  }
  void Click(engine::GameObject& g) {
    EXPECT_TRUE(engine::ui::Input::Of(*e).ClickObject(g)) << g.name();
    e->RunFrames(2);
    // A card tap scrolls the list to the card: wait until it stands still.
    auto* m = menu::WeaponStateManager::Instance();
    if (m && m->WeaponListScroll) e->RunUntil([&] { return !m->WeaponListScroll->Scrolling(); }, 600);
  }
  menu::WeaponStore* Card(const std::string& weapon) {
    engine::GameObject* g = e->Find(menu::WeaponCardName(weapon));
    return g ? g->GetComponent<menu::WeaponStore>() : nullptr;
  }
  engine::GameObject& In(menu::WeaponStore& card, const std::string& name) {
    engine::GameObject* g = card.gameObject().Find(name);
    if (!g) {
      // Buttons sit one or two levels down (element, then variant).
      std::function<engine::GameObject*(engine::GameObject&)> deep = [&](engine::GameObject& o) -> engine::GameObject* {
        if (o.name() == name) return &o;
        for (auto& c : o.children())
          if (engine::GameObject* r = deep(*c)) return r;
        return nullptr;
      };
      g = deep(card.gameObject());
    }
    if (!g) ADD_FAILURE() << "no " << name << " in " << card.gameObject().name();
    return g ? *g : e->CreateObject("missing");
  }
  int PlayedEvents() {
    int n = 0;
    for (const auto& r : engine::platform::AnalyticsLog::Of(*e).RecordsOf("game_analytics", "design"))
      if (r.data.value("event", "").rfind("played-", 0) == 0) ++n;
    return n;
  }
  menu::MapCardManagerSO& Cards() { return *e->assets().Load<menu::MapCardManagerSO>(menu::kMapCardsAsset); }
};

}  // namespace scenes::testing
