/*
 * The tests create the counter in a test engine, step frames of known length and read its public
 * fields. They cover the layout taken from the screen size, the rate under different time scales,
 * and the rounding of the text.
 */
#include "framework/ui/fps_counter.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"

namespace framework {
namespace {

TEST(FPSCounterTest, SizesTheOverlayFromTheScreensLongSide) {
  engine::test::TestEngine e;
  e->screenWidth = 1080;
  e->screenHeight = 1920;
  auto* fps = e->CreateObject("fps").AddComponent<FPSCounter>();
  EXPECT_EQ(fps->gameObject().scene(), &e->persistentScene());
  EXPECT_EQ(fps->screenLongSide, 1920);
  EXPECT_EQ(fps->boxRect, (engine::Rect{1, 1, 192, 64}));
  EXPECT_EQ(fps->style.fontSize, 52);
  EXPECT_EQ(fps->style.color, engine::Color::white());
}

TEST(FPSCounterTest, ReadsTheRealRateEvenWhenTimeIsSlowedOrStopped) {
  engine::test::TestEngine e;
  auto* fps = e->CreateObject("fps").AddComponent<FPSCounter>();
  // No window has closed yet, so the rate is still its initial 0.
  EXPECT_EQ(fps->Text(), " 0fps");
  for (float scale : {1.f, 0.25f, 0.f}) {
    e->SetGameTimeScale(scale);
    // 64 frames last about 1.07 s, so at least one window begins and ends under each scale.
    e->RunFrames(64);
    EXPECT_NEAR(fps->frameRate, 60, 0.1) << "time scale " << scale;
  }
  EXPECT_EQ(fps->Text(), " 60fps");
}

TEST(FPSCounterTest, TextRoundsToOneDecimalWithoutABlankBeforeFps) {
  engine::test::TestEngine e;
  auto* fps = e->CreateObject("fps").AddComponent<FPSCounter>();
  fps->frameRate = 59.5;
  EXPECT_EQ(fps->Text(), " 59.5fps");
  // 30 frames of 1/59.46 s: the window passes 0.5 s on frame 30 and reads 59.5.
  for (int i = 0; i < 30; ++i) e->Step(1.f / 59.46f);
  EXPECT_DOUBLE_EQ(fps->frameRate, 59.5);
  e->screenWidth = 3000;
  // The size is compared when a window closes, which takes just over 0.5 s: 31 frames suffice.
  for (int i = 0; i < 31; ++i) e->Step();
  EXPECT_EQ(fps->screenLongSide, 3000);
}

}  // namespace
}  // namespace framework
