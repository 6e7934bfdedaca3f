// Every screen a player meets, laid out at the window sizes the game is played at: a fresh
// install played by the bots from the tutorial through the menu's guidance into the levels and
// the menu, with the screens they pass by reached on purpose (popups, the revive and the lost
// level, each offer, the shop scrolled through). Each new screen is left to settle while the
// players wait, then the layout check looks at its draw list; nothing may be found. With
// CAMP_PATROL_SCREENSHOTS=DIR a picture of every screen looked at is kept as DIR/<screen>-<size>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/player.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/reward_button.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/panels/pause_panel.h"
#include "bots/bot_support.h"
#include "bots/chest_bot.h"
#include "bots/guidance.h"
#include "bots/level_bot.h"
#include "bots/menu_bot.h"
#include "bots/shop_bot.h"
#include "bots/tutorial_bot.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/render/draw_list.h"
#include "engine/render/layout_check.h"
#include "engine/render/look_book.h"
#include "engine/render/painter.h"
#include "engine/storage/settings.h"
#include "engine/render/png.h"
#include "engine/platform/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_rect.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/message_sender.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/map/journey_tab.h"
#include "menu/menu_screen.h"
#include "menu/rewards/daily_reward_card.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/settings_menu.h"
#include "menu/shop/piggy_bank.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_prompt.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_offers.h"
#include "menu/weapons/weapon_display_panel.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_scene.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/chests/chest_sequence_manager.h"
#include "shared_ui/game_panel.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/ftue_sequence.h"
#include "shared_ui/guidance/hand_cursor.h"
#include "tests/support/hand_over.h"

namespace {

struct WindowSize {
  int width, height;
};

std::string SizeName(const WindowSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

std::string Active(engine::Engine& e) { return e.activeScene() ? e.activeScene()->name() : ""; }

// What the player sees now, as a name: the scene, the open tab or the level's state, the
// guidance step, the chest step and every popup and offer that shows.
std::string ScreenName(engine::Engine& e) {
  std::string scene = Active(e);
  std::string name;
  if (scene == scenes::kMainMenuScene) {
    name = "menu";
    if (menu::TabSwitching* tabs = menu::TabSwitching::Instance()) {
      switch (tabs->currentMenuTab) {
        case menu::MenuTabType::SHOP: name += "-shop"; break;
        case menu::MenuTabType::JOURNEY: name += "-journey"; break;
        case menu::MenuTabType::WEAPONS: name += "-weapons"; break;
        case menu::MenuTabType::NONE: break;
      }
    }
    if (shared_ui::FTUESequence* step = bots::PlayingStep(framework::FTUEType::MainMenu)) {
      name += "-guide-" + step->gameObject().name();
      if (engine::ui::Button* copy = bots::GuidedCopy()) name += "-" + copy->gameObject().name();
    }
  } else if (scene == scenes::kTutorialScene || scene.rfind("B_LevelScene_", 0) == 0) {
    name = scene == scenes::kTutorialScene ? "tutorial" : "level";
    auto* manager = battle_ui::InGameUIManager::Instance();
    battle_ui::InGameUI* screen = manager ? manager->InGameUI() : nullptr;
    if (!screen) return "loading";
    if (!screen->isStarted()) name += "-start";
    if (shared_ui::FTUESequence* step = bots::PlayingStep(framework::FTUEType::InGame)) {
      name += "-guide-" + step->gameObject().name();
      shared_ui::FTUEManager* guide = shared_ui::FTUEManager::Instance();
      if (guide && guide->ftueHand && guide->ftueHand->gameObject().activeInHierarchy()) name += "-hand";
    }
    for (auto* offer : e.FindObjectsOfType<battle_ui::AppearingRewardButton>())
      if (engine::GameObject* panel = offer->appearingButtonPanel.Get(); panel && panel->activeInHierarchy())
        name += "-" + offer->gameObject().name();
  } else {
    return "loading";  // the first scene, or between scenes
  }
  for (auto* panel : e.FindObjectsOfType<shared_ui::GamePanel>()) {
    engine::GameObject* shown = panel->panelTransform.Get();
    if (!shown || shown->activeInHierarchy()) name += "-" + panel->gameObject().name();
  }
  if (engine::GameObject* leave = e.Find("SubMainMenu"); leave && leave->activeInHierarchy()) name += "-leave";
  if (engine::platform::AdNetwork::Of(e).showing()) name += "-video";
  if (auto* chests = shared_ui::ChestSequenceManager::Instance(); chests && chests->gameObject().activeInHierarchy()) {
    name += "-chests";
    for (auto* step : e.FindObjectsOfType<shared_ui::ChestSequence>())
      if (!step->isConditionOver) name += "-" + step->gameObject().name();
  }
  return name;
}

class Screens : public ::testing::TestWithParam<WindowSize> {
 protected:
  static constexpr std::uint64_t kSeed = 7;
  static constexpr int kMinSettleFrames = 30;   // a new screen's entrance
  static constexpr int kStillFrames = 20;       // ... is over once nothing has moved this long
  static constexpr int kMaxSettleFrames = 300;  // a screen with a pulse never stands still

  void SetUp() override {
    size_ = GetParam();
    e->screenWidth = size_.width;
    e->screenHeight = size_.height;
    scenes::RegisterAll(*e);
    looks_ = engine::render::LookBook::Load(*e);
    if (const char* dir = std::getenv("CAMP_PATROL_SCREENSHOTS"); dir && *dir) pictures_ = dir;
  }

  // Looks at the frame as it is now, once for each screen name.
  void Look(const std::string& name) {
    if (!looked_.insert(name).second) return;
    engine::render::DrawList list;
    engine::render::BuildDrawList(*e, *looks_, list);
    engine::render::LayoutRules rules;
    rules.width = static_cast<float>(size_.width);
    rules.height = static_cast<float>(size_.height);
    rules.measure = engine::render::MeasureText;
    for (const auto& f : engine::render::CheckLayout(list, rules))
      ADD_FAILURE() << name << " at " << SizeName(size_) << ": " << engine::render::Describe(f);
    if (!pictures_.empty()) {
      std::filesystem::create_directories(pictures_);
      engine::render::WritePng(pictures_ / (name + "-" + SizeName(size_) + ".png"),
                               engine::render::PaintPicture(list, size_.width, size_.height));
    }
  }

  // Where the interface's pieces stand now, coarsely: equal while nothing moves.
  std::vector<int> Layout() {
    engine::render::DrawList list;
    engine::render::BuildDrawList(*e, *looks_, list);
    std::vector<int> out;
    for (const auto& item : list.overlay) {
      if (!item.screenSpace) continue;
      float x0 = item.box.x, y0 = item.box.y, x1 = x0 + item.box.width, y1 = y0 + item.box.height;
      for (const auto& v : item.vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
      }
      for (float f : {x0, y0, x1, y1}) out.push_back(static_cast<int>(std::lround(f / 2)));
      // A fade is a change too.
      const float alpha = item.kind == engine::render::OverlayItem::Kind::Text
                              ? item.color.a
                              : (item.vertices.empty() ? 0.f : item.vertices.front().color.a);
      out.push_back(static_cast<int>(std::lround(alpha * 20)));
    }
    return out;
  }

  // Steps the engine, `act` before each frame, until `done`. A screen not looked at before is
  // left to settle while the players wait (until its pieces stand still, or a few seconds for
  // one that never does), then looked at.
  bool Play(const std::function<void()>& act, const std::function<bool()>& done, int maxFrames) {
    std::string settling;
    std::vector<int> last;
    int frames = 0, still = 0;
    for (int f = 0; f < maxFrames; ++f) {
      if (done()) return true;
      const std::string name = ScreenName(*e);
      if (!looked_.count(name) && name.find("loading") == std::string::npos) {
        if (name != settling) {
          settling = name;
          frames = still = 0;
          last.clear();
        }
        std::vector<int> now = Layout();
        still = now == last ? still + 1 : 0;
        last = std::move(now);
        if (++frames >= kMaxSettleFrames || (frames >= kMinSettleFrames && still >= kStillFrames)) Look(name);
        e->Step();
        continue;
      }
      act();
      e->Step();
    }
    return done();
  }

  // The level on screen, played by the bots to its end and out through its chests.
  bool PlayLevel(bool tutorial) {
    bots::LevelBot level(*e, kSeed);
    bots::TutorialBot guide(*e, kSeed);
    bots::ChestBot chests(*e, kSeed);
    bool left = false;
    auto act = [&] {
      auto* manager = battle_ui::InGameUIManager::Instance();
      if (!manager) return;
      if (manager->Outcome() == battle_ui::LevelOutcome::Playing) {
        if (!tutorial || !guide.Act()) level.Act();
      } else if (!left) {
        left = level.LeaveThroughEndPanel();
      } else {
        chests.Act();
      }
    };
    return Play(act, [&] { return Active(*e) == scenes::kMainMenuScene; }, 60 * 60 * 10);
  }

  // The menu visit the bots make between levels, until the next level is loading.
  bool VisitMenu() {
    bool shopDone = !shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu);
    bots::ShopBot shop(*e);
    bots::MenuBot menu(*e);
    bool started = false;
    auto act = [&] {
      if (!shopDone) shopDone = shop.Act();
      else if (!started) started = menu.Act();
    };
    return Play(act, [&] { return Active(*e).rfind("B_LevelScene_", 0) == 0; }, 60 * 60 * 5);
  }

  // Lets the screen settle with nobody pressing, then looks at it under its own name or `name`.
  void SettleAndLook(const std::string& name = "") {
    std::vector<int> last;
    for (int f = 0, still = 0; f < kMaxSettleFrames; ++f) {
      std::vector<int> now = Layout();
      still = now == last ? still + 1 : 0;
      last = std::move(now);
      if (f >= kMinSettleFrames && still >= kStillFrames) break;
      e->Step();
    }
    Look(name.empty() ? ScreenName(*e) : name);
  }

  // A press at the object's middle, as a player's; then a few frames for it to take.
  void Press(engine::GameObject* g) {
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(*g)) << g->name();
    e->RunFrames(3);
  }
  void Press(const std::string& name) {
    engine::GameObject* g = e->Find(name);
    ASSERT_NE(g, nullptr) << "no " << name << " on " << ScreenName(*e);
    Press(g);
  }

  // The menu's popup shown on its own, looked at, and closed again.
  void LookAtMenuPopup(framework::IPanel* panel) {
    ASSERT_NE(panel, nullptr);
    framework::PanelManager::RequestQueueMainMenu(panel, nullptr, 0.2f, engine::Ease::OutQuint);
    ASSERT_TRUE(e->RunUntil([&] { return CurrentPanel() == panel && panel->CanClick(); }, 300));
    SettleAndLook();
    Close(panel);
    ASSERT_TRUE(e->RunUntil([&] { return CurrentPanel() != panel; }, 300));
    e->RunFrames(30);
  }

  // As its close button does (the popup's overlay goes with it).
  static void Close(framework::IPanel* panel) {
    if (auto* popup = dynamic_cast<shared_ui::GamePanel*>(panel)) popup->ExitForMainMenu();
    else framework::PanelManager::ClosePanelMainMenu(panel);
  }

  static framework::IPanel* CurrentPanel() {
    const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();
    return current ? current->Panel.Get() : nullptr;
  }

  // Closes whatever popup holds the menu.
  void CloseMenuPopups() {
    for (int i = 0; i < 10 && CurrentPanel(); ++i) {
      framework::IPanel* panel = CurrentPanel();
      e->RunUntil([&] { return panel->CanClick(); }, 300);
      Close(panel);
      e->RunUntil([&] { return CurrentPanel() != panel; }, 300);
      e->RunFrames(10);
    }
  }

  engine::test::TestEngine e{kSeed};
  WindowSize size_{};
  std::shared_ptr<const engine::render::LookBook> looks_;
  std::filesystem::path pictures_;
  std::set<std::string> looked_;
};

TEST_P(Screens, AFreshInstallFromTheTutorialIntoTheLevels) {
  ASSERT_TRUE(tests::OpenFirstSceneAndHandOver(*e));
  ASSERT_EQ(Active(*e), scenes::kTutorialScene);
  ASSERT_TRUE(PlayLevel(true));
  for (int level = 1; level <= 2; ++level) {
    ASSERT_TRUE(VisitMenu()) << "before level " << level;
    ASSERT_TRUE(e->RunUntil([&] { return battle_ui::InGameUIManager::Instance() != nullptr; }, 600));
    ASSERT_TRUE(PlayLevel(false)) << "level " << level;
  }
}

// A player past the guidance meets every popup of the menu and the level: settings, the piggy
// bank, the gem offers, the weapon reveals, the shop's prompts and legendary offer, a toast, the
// shop scrolled from top to bottom, the daily strip's claims and cooldowns, then in a level the
// pause popup and its question, a revive by video (the video's own panel) and the lost level.
TEST_P(Screens, EveryPopupOfTheMenuAndTheLevel) {
  framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
  e->settings().SetInt(shared_ui::FTUEManager::FinishedKey(framework::FTUEType::InGame), 1);
  e->settings().SetInt(shared_ui::FTUEManager::FinishedKey(framework::FTUEType::MainMenu), 1);
  framework::GameEconomy::AdjustPlayerMoney(3000);
  ASSERT_TRUE(tests::OpenFirstSceneAndHandOver(*e));
  ASSERT_EQ(Active(*e), scenes::kMainMenuScene);
  SettleAndLook();
  CloseMenuPopups();
  SettleAndLook();

  Press(menu::kMenuSettingsButtonName);
  SettleAndLook("menu-settings");
  Press(menu::kMenuSettingsExitName);
  e->RunFrames(30);

  auto* piggy = e->FindObjectOfType<menu::PiggyBank>();
  ASSERT_NE(piggy, nullptr);
  Press(&piggy->iconButton->gameObject());
  SettleAndLook();
  CloseMenuPopups();

  framework::MessageSender::Instance()->SpawnMessage("You need 3 cards to unlock!");
  e->RunFrames(40);  // risen and grown, before it fades
  Look("menu-journey-message");
  e->RunFrames(120);

  // The daily strip: a card claimed with a ticket, the cooldown it leaves.
  menu::DailyRewardManager* daily = menu::DailyRewardManager::Instance();
  ASSERT_NE(daily, nullptr);
  framework::TicketManager::EarnTicket(1);
  Press(&daily->rewardCardList[0]->mainButton->gameObject());
  ASSERT_TRUE(e->RunUntil([] { return !framework::RayBlocker::Instance()->IsBlocking(); }, 600));  // the gems land
  e->RunSeconds(1);
  CloseMenuPopups();
  SettleAndLook("menu-journey-daily-claimed");

  Press(menu::kWeaponsFooterButtonName);
  SettleAndLook();
  LookAtMenuPopup(menu::IWeaponOffers::Connected() ? menu::IWeaponOffers::Connected()->GemPromptPanel() : nullptr);
  // The reveal popups, as a grant shows them: the weapons it gave marked bought.
  for (menu::WeaponDisplayPanel* reveal : e->FindObjectsOfType<menu::WeaponDisplayPanel>(true)) {
    for (std::size_t i = 0; i < reveal->weaponStoreDataList.size() && i < 2; ++i)
      if (reveal->weaponStoreDataList[i]) reveal->weaponStoreDataList[i]->bought = true;
    LookAtMenuPopup(reveal);
  }

  Press(menu::kStoreFooterButtonName);
  SettleAndLook();
  engine::GameObject* shop = e->Find("Shop");
  ASSERT_NE(shop, nullptr);
  auto* scroll = shop->GetComponent<engine::ui::ScrollRect>();
  for (int step = 4; step >= 0; --step) {
    scroll->SetVerticalNormalizedPosition(static_cast<float>(step) / 4);
    SettleAndLook("menu-shop-scrolled-" + std::to_string(step * 25));
  }
  if (menu::PromptManager* prompts = menu::PromptManager::Instance())
    if (prompts->legendaryWeaponPanel) LookAtMenuPopup(prompts->legendaryWeaponPanel.Get());
  for (menu::ShopPrompt* prompt : e->FindObjectsOfType<menu::ShopPrompt>(true)) LookAtMenuPopup(prompt);

  // A level from the map, after the menu bot has armed the player (no guidance gave a weapon).
  CloseMenuPopups();
  {
    bots::MenuBot menuBot(*e);
    bool started = false;
    ASSERT_TRUE(Play([&] { started = started || menuBot.Act(); },
                     [&] { return Active(*e).rfind("B_LevelScene_", 0) == 0; }, 60 * 60 * 3));
  }
  ASSERT_TRUE(e->RunUntil([&] { return battle_ui::InGameUIManager::Instance() != nullptr; }, 600));
  SettleAndLook();
  if (engine::GameObject* tap = e->Find(battle_ui::kTapToStartName)) Press(tap);  // or it started by itself
  e->RunSeconds(5);
  SettleAndLook();
  Press(battle_ui::kPauseButtonName);
  SettleAndLook();
  Press("MainMenuButton");
  SettleAndLook();
  auto* pause = e->FindObjectOfType<battle_ui::PausePanel>(true);
  ASSERT_NE(pause, nullptr);
  Press(&pause->subMainMenuNoButton->gameObject());
  if (engine::GameObject* exit = e->Find(battle_ui::kPauseExitButtonName)) Press(exit);  // the answer may close it
  e->RunSeconds(1);

  // A death with a life left: the revive offer, taken by video, then a death without one.
  framework::TicketManager::SetTicketCount(0);  // the revive is paid by video
  battle::Player& player = *battle::Player::Instance();
  auto die = [&](int lives) {
    player.SetLifeCount(lives);
    player.SetHealth(0);
    player.TakeDamage(1);
  };
  die(1);
  ASSERT_TRUE(e->RunUntil([&] { return e->Find(battle_ui::kReviveButtonName) &&
                                       e->Find(battle_ui::kReviveButtonName)->activeInHierarchy(); }, 600));
  SettleAndLook();
  ASSERT_TRUE(e->RunUntil([] { return bots::VideoReady(); }, 600)) << "no video to pay the revive with";
  Press(battle_ui::kReviveButtonName);
  ASSERT_TRUE(e->RunUntil([&] { return engine::platform::AdNetwork::Of(*e).showing(); }, 300));
  e->RunFrames(30);
  Look(ScreenName(*e));
  ASSERT_TRUE(e->RunUntil([&] { return !engine::platform::AdNetwork::Of(*e).showing(); }, 600));
  e->RunSeconds(2);
  die(0);
  ASSERT_TRUE(e->RunUntil([] {
    auto* m = battle_ui::InGameUIManager::Instance();
    return m && m->Outcome() == battle_ui::LevelOutcome::Lost;
  }, 600));
  ASSERT_TRUE(e->RunUntil([&] { return e->Find(battle_ui::kRetryButtonName) &&
                                       e->Find(battle_ui::kRetryButtonName)->activeInHierarchy(); }, 600));
  SettleAndLook();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         ::testing::Values(WindowSize{540, 1170}, WindowSize{720, 1280}, WindowSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return SizeName(info.param); });

}  // namespace
