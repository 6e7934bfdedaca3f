#pragma once
// The daily reward strip in the real menu scene, on a clock the test sets, for the strip's own
// tests and the menu bot's: a player past the menu's guidance, claims by ticket, and in
// DailyStripVideoTest claims by video on the simulated ad network.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/platform/ad_network.h"
#include "engine/ui/input.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/daily_reward_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/rewards/daily_reward_card.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/shop/shop_prompt_manager.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "services/ads/add_ads.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status.h"
#include "services/ads/rw_status_handler.h"
#include "services/backend/wexlo.h"
#include "services/clock/device_clock.h"
#include "scenes/remote_keys.h"
#include "shared_ui/chests/chest_builder.h"

namespace scenes::testing {

// 2026-03-10 12:00:00 UTC; the zone offset is 0, so local time is the same.
inline constexpr std::int64_t kNoon = 1'773'144'000'000;
inline constexpr std::int64_t kHourMs = 3'600'000;

enum class Look { Claimed, Active, Cooldown, Disabled };

inline Look LookOf(const menu::DailyRewardCard& c) {
  if (c.claimedObject->activeSelf()) return Look::Claimed;
  if (c.rewardedObject->activeSelf()) return Look::Active;
  if (c.cooldownObject->activeSelf()) return Look::Cooldown;
  return Look::Disabled;
}

class DailyStripTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  engine::log::Capture log;

  void SetUp() override {
    services::DeviceClock::SetFixed(kNoon);
    AddManagers();
  }
  void TearDown() override { services::DeviceClock::UseDevice(); }

  void AddManagers() {
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers_ = &managers;
    managers.AddComponent<framework::GameManager>();
    scenes::AddRemoteConfigManager(managers);
    managers.AddComponent<framework::HapticManager>();
    auto* wexlo = managers.AddComponent<services::Wexlo>();
    wexlo->initManually = true;
    wexlo_ = wexlo;
  }
  engine::GameObject* managers_ = nullptr;
  services::Wexlo* wexlo_ = nullptr;
  void OpenMenu() {
    // A player past the menu's guidance (it has its own tests).
    framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
    menu::ShopPromptManager::shopPromptShown = true;  // the run's bundle prompt would cover the strip
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    ASSERT_TRUE(e->RunUntil(
        [&] { return e->activeScene() && e->activeScene()->name() == scenes::kMainMenuScene; }, 120));
    e->RunFrames(5);
    ASSERT_NE(Manager(), nullptr);
  }
  menu::DailyRewardManager* Manager() { return menu::DailyRewardManager::Instance(); }
  menu::DailyRewardCard& Card(int i) { return *Manager()->rewardCardList[i].Get(); }
  std::vector<Look> Looks() {
    std::vector<Look> out;
    for (int i = 0; i < 4; ++i) out.push_back(LookOf(Card(i)));
    return out;
  }
  bool RefreshShown() { return Manager()->refreshButton->gameObject().activeSelf(); }
  void Press(engine::GameObject& g) {
    EXPECT_TRUE(engine::ui::Input::Of(*e).ClickObject(g)) << g.name();
    e->Step();
  }
  void ClaimWithTicket(int i) {
    framework::TicketManager::EarnTicket(1);
    Press(Card(i).mainButton->gameObject());
  }
  // Taps the chest screen until the opening ends.
  void OpenChestThrough() {
    auto* opener = menu::DailyRewardChestOpeningUI::Find();
    ASSERT_NE(opener, nullptr);
    for (int n = 0; n < 60 && opener->IsOpening(); ++n) {
      e->RunSeconds(1.f);
      if (engine::GameObject* tap = e->Find(shared_ui::kChestTapButtonName)) engine::ui::Input::Of(*e).ClickObject(*tap);
    }
    ASSERT_FALSE(opener->IsOpening());
  }
  // A set whose card 1 is a chest; the others gems.
  void UseSet(int slotIndex) {
    framework::DailyRewardData d;
    d.RewardSlotIndex = slotIndex;
    framework::DailyRewardSaver::Save(d);
  }
};

// Claims by video, on the simulated ad network: no ticket is held, so a card asks for a video.
class DailyStripVideoTest : public DailyStripTest {
 protected:
  services::RWManager* ads = nullptr;
  engine::platform::AdNetwork& Network() { return engine::platform::AdNetwork::Of(*e); }

  void SetUp() override {
    DailyStripTest::SetUp();
    ads = &services::AddAds(*managers_);
    wexlo_->Init();  // offline: the handshake ends at once and the ad service starts
    ASSERT_TRUE(e->RunUntil([] { return services::Wexlo::IsInit(); }, 120));
    OpenMenu();
    ASSERT_EQ(framework::TicketManager::TicketCount(), 0);
  }
  bool VideoReady() {
    return e->RunUntil([this] { return ads->rwStatusHandler()->RwStatus() == services::RWStatus::Available; }, 120);
  }
  // Presses the card and steps the video through (its real seconds and a little more).
  void ClaimByVideo(int i) {
    Press(Card(i).mainButton->gameObject());
    e->RunSeconds(Network().videoSeconds + 1.f);
  }
};

}  // namespace scenes::testing
