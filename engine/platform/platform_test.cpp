/*
 * Checks the haptics and the debug console through their public methods, each test on a fresh test
 * engine. The haptics tests count recorded events and run frames to let time pass; the console
 * test registers options whose lambdas change local variables, then reads those back.
 */
#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/platform/debug_console.h"
#include "engine/platform/haptics.h"
#include "engine/platform/runtime_platform.h"

using namespace engine;
using namespace engine::platform;

namespace {

TEST(Haptics, RecordsOnlyOnceInitialisedAndEndsContinuousByItself) {
  test::TestEngine e;
  Haptics& h = Haptics::Of(*e);
  h.PlayPreset(HapticPattern::Success);
  EXPECT_TRUE(h.events().empty());
  h.Initialize();
  h.PlayPreset(HapticPattern::HeavyImpact);
  h.PlayTransient(1.4f, 0.3f);
  h.PlayContinuous(0.5f, 0.5f, 1);
  ASSERT_EQ(h.events().size(), 3u);
  EXPECT_EQ(h.events()[0].pattern, HapticPattern::HeavyImpact);
  EXPECT_EQ(h.events()[1].intensity, 1.f);  // clamped to the device's range
  EXPECT_TRUE(h.continuousPlaying());
  // Game time stands still from here, yet the effect of length 1 must end: 59 frames fall short of
  // it, 61 reach it.
  e->SetGameTimeScale(0);  // real time
  e->RunFrames(59);
  EXPECT_TRUE(h.continuousPlaying());
  e->RunFrames(2);
  EXPECT_FALSE(h.continuousPlaying());
  EXPECT_EQ(PlatformInfo::Of(*e).platform, RuntimePlatform::LinuxPlayer);
}

TEST(Haptics, ALongRunKeepsOnlyTheLatestEvents) {
  test::TestEngine e;
  Haptics& h = Haptics::Of(*e);
  h.Initialize();
  const std::size_t n = 5 * Haptics::kKeptEvents + 3;
  // Intensities alternate between 0 and 1, so the last event can be told from the one before it.
  for (std::size_t i = 0; i < n; ++i) h.PlayTransient(static_cast<float>(i % 2), 0.5f);
  EXPECT_GE(h.events().size(), Haptics::kKeptEvents);
  EXPECT_LT(h.events().size(), 2 * Haptics::kKeptEvents);
  EXPECT_EQ(h.events().back().intensity, static_cast<float>((n - 1) % 2));
}

TEST(DebugConsole, OptionsByCategoryInvokedByName) {
  test::TestEngine e;
  DebugConsole& console = DebugConsole::Of(*e);
  int money = 0;
  float scale = 1;
  console.AddAction("MONEY", "ADD_1K", [&] { money += 1000; }, "+ 1K");
  console.AddAction("Utilities", "ClearStoredSettings", [] {});
  console.AddNumber("TIME SCALE", "Scale", [&] { return scale; }, [&](float v) { scale = v; });
  console.AddAction("MONEY", "ADD_10K", [&] { money += 10000; }, "+ 10K");
  // Categories come in order of first use: MONEY is added to again at the end but is listed once,
  // in front.
  EXPECT_EQ(console.categories(), (std::vector<std::string>{"MONEY", "Utilities", "TIME SCALE"}));
  ASSERT_EQ(console.OptionsIn("MONEY").size(), 2u);
  EXPECT_EQ(console.OptionsIn("MONEY")[1]->displayName, "+ 10K");
  EXPECT_EQ(console.Find("ClearStoredSettings")->displayName, "ClearStoredSettings");

  // One argument finds an option by its display name too; two give category and name.
  EXPECT_TRUE(console.Invoke("+ 1K"));
  EXPECT_TRUE(console.Invoke("MONEY", "ADD_10K"));
  EXPECT_EQ(money, 11000);
  EXPECT_TRUE(console.SetNumber("Scale", 2.5f));
  EXPECT_EQ(console.GetNumber("Scale"), 2.5f);

  // The capture must exist before the failing calls, or it would miss their warnings.
  log::Capture cap;
  EXPECT_FALSE(console.Invoke("Scale"));  // a number is not a button
  EXPECT_FALSE(console.Invoke("Nothing"));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no button"));
}

}  // namespace
