/*
 * Sends haptic requests through the static interface and reads the events recorded by the test
 * engine's device. The fixture adds one manager component, whose Update moves the lock and the
 * continuous timer as frames run. Time is counted in frames of 1/60 s, so frame counts are chosen
 * to fall just before or after a limit. A separate test covers the static state across two
 * engines.
 */
#include "framework/effects/haptic_manager.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/platform/haptics.h"
#include "engine/platform/runtime_platform.h"
#include "engine/storage/settings.h"

namespace framework {
namespace {

using engine::platform::HapticEventKind;
using engine::platform::HapticPattern;
using engine::platform::Haptics;

struct HapticManagerTest : ::testing::Test {
  engine::test::TestEngine e;
  Haptics* device = nullptr;
  void SetUp() override {
    e->CreateObject("Haptics").AddComponent<HapticManager>();
    device = &Haptics::Of(*e);
  }
  // Counts every recorded device event, continuous starts as well as single haptics.
  size_t played() const { return device->events().size(); }
};

TEST_F(HapticManagerTest, LockDropsRequestsWithinATenthOfASecondOfRealTime) {
  e->SetGameTimeScale(0);  // the lock runs on real time
  HapticManager::Haptic(HapticType::Success);
  e->RunFrames(3);  // 0.05 s
  // Refused at 0.05 s. It does not restart the lock, which is why 7 frames after the first haptic
  // are enough for the next one.
  HapticManager::Haptic(HapticType::Success);
  EXPECT_EQ(played(), 1u);
  e->RunFrames(4);  // 0.117 s
  HapticManager::Haptic(HapticType::HeavyImpact);
  ASSERT_EQ(played(), 2u);
  // Shows that the second event is the last request and not the refused one played late.
  EXPECT_EQ(device->events()[1].pattern, HapticPattern::HeavyImpact);
}

TEST_F(HapticManagerTest, StoredSwitchSilencesSinglesButNotContinuous) {
  HapticManager::SetHapticActivation(false);
  EXPECT_EQ(e->settings().GetInt("Haptic_Activation", 1), 0);
  HapticManager::Haptic(HapticType::Selection);
  HapticManager::Haptic(0.5f, 0.5f);
  EXPECT_EQ(played(), 0u);
  // Adds an event although the stored switch is off, since the continuous start does not pass
  // through Gate.
  HapticManager::StartContinuousHaptic(0.5f, 0.5f, 1);
  ASSERT_EQ(played(), 1u);
  EXPECT_EQ(device->events()[0].kind, HapticEventKind::ContinuousStart);
  HapticManager::SetHapticActivation(true);
  HapticManager::SetIsOff(true);
  HapticManager::Haptic(HapticType::Selection);
  EXPECT_EQ(played(), 1u);
}

TEST_F(HapticManagerTest, ContinuousHapticBlocksSinglesForItsDuration) {
  HapticManager::StartContinuousHaptic(0.8f, 0.2f, 1);
  // Were this accepted, there would be a second event and the 5 s would keep the flag set beyond
  // the checks below.
  HapticManager::StartContinuousHaptic(0.1f, 0.1f, 5);  // one at a time
  EXPECT_EQ(played(), 1u);
  // 55 frames are about 0.92 s, still inside the 1 s duration; the 6 that follow bring it to about
  // 1.02 s.
  e->RunFrames(55);
  HapticManager::Haptic(HapticType::Success);
  EXPECT_EQ(played(), 1u);
  e->RunFrames(6);
  EXPECT_FALSE(HapticManager::isContinuousHapticContinue);
  HapticManager::Haptic(HapticType::Success);
  EXPECT_EQ(played(), 2u);
}

TEST_F(HapticManagerTest, AndroidPlaysSelectionWhateverWasAsked) {
  engine::platform::PlatformInfo::Of(*e).platform = engine::platform::RuntimePlatform::Android;
  HapticManager::Haptic(HapticType::HeavyImpact);
  // Ten frames, about 0.17 s, let the 0.1 s lock open before the next request.
  e->RunFrames(10);
  HapticManager::Haptic(1.f, 0.3f);
  ASSERT_EQ(played(), 2u);
  EXPECT_EQ(device->events()[0].pattern, HapticPattern::Selection);
  EXPECT_EQ(device->events()[1].kind, HapticEventKind::Preset);
  EXPECT_EQ(device->events()[1].pattern, HapticPattern::Selection);

  engine::platform::PlatformInfo::Of(*e).platform = engine::platform::RuntimePlatform::IPhonePlayer;
  e->RunFrames(10);
  HapticManager::Haptic(0.7f, 0.4f);
  EXPECT_EQ(device->events()[2].kind, HapticEventKind::Transient);
  EXPECT_FLOAT_EQ(device->events()[2].intensity, 0.7f);
}

// Uses no fixture because it creates its own engines. No manager component exists here, so no
// Update can open the lock; a cleared lock must come from the reset.
TEST(HapticManagerStaticsTest, AFreshEngineStartsUnlocked) {
  {
    // The inner scope ends the first engine before the second is created.
    engine::test::TestEngine e;
    HapticManager::Haptic(HapticType::Selection);
    EXPECT_TRUE(HapticManager::isLocked);
  }
  engine::test::TestEngine e;
  EXPECT_FALSE(HapticManager::isLocked);
}

}  // namespace
}  // namespace framework
