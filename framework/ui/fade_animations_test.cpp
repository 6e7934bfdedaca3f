/*
 * Both tests drive a fade frame by frame and read the graphic's alpha and a flag set by the end
 * action. One covers a fade that runs through, the other a fade frozen by paused time whose text
 * is then destroyed.
 */
#include "framework/ui/fade_animations.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace framework {
namespace {

TEST(FadeAnimationsTest, FadesToTheTargetExactlyThenRunsTheActionAfterTheDelay) {
  engine::test::TestEngine e;
  auto* image = e->CreateObject("img").AddComponent<engine::ui::Image>();
  bool done = false;
  float previous = 0;
  FadeAnimations::ImageFade(*image, 0, 1, 20, 0.5f, [&] { done = true; });
  EXPECT_FLOAT_EQ(image->alpha(), 0);  // the first frame has no time yet
  bool rising = true;
  for (int i = 0; i < 20; ++i) {
    e->Step();
    rising = rising && image->alpha() >= previous;
    previous = image->alpha();
  }
  EXPECT_TRUE(rising);
  EXPECT_FLOAT_EQ(image->alpha(), 1);
  EXPECT_FALSE(done);
  // At 1/60 s a frame the 0.5 s delay is 30 frames, so 31 pass it.
  e->RunFrames(31);
  EXPECT_TRUE(done);
}

TEST(FadeAnimationsTest, StandsStillOnPausedTimeAndEndsWithTheText) {
  engine::test::TestEngine e;
  auto* text = e->CreateObject("txt").AddComponent<engine::ui::Text>();
  e->SetGameTimeScale(0);
  bool done = false;
  FadeAnimations::TextFade(*text, 1, 0, 20, 0, [&] { done = true; });
  e->RunFrames(30);
  EXPECT_FLOAT_EQ(text->alpha(), 1);
  // Destroyed while time is still stopped, so the fade has not finished when time resumes.
  e->Destroy(&text->gameObject());
  e->SetGameTimeScale(1);
  e->RunFrames(30);
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace framework
