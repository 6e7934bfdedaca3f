/*
 * Follows floating numbers from spawn to release: their text, size and weight, the rise and fade,
 * the return to the pool and the pause. The fixture puts a manager and a pooler on one object,
 * with a life of 1 second and a rise of 1.5. The tests spawn through the pooler and then run
 * frames, in which the manager moves and releases the texts.
 */
#include "battle/floating_text.h"

#include <gtest/gtest.h>

#include "battle/floating_text_manager.h"
#include "battle/floating_text_pooler.h"
#include "engine/core/test_support.h"
#include "engine/ui/text.h"

namespace battle {
namespace {

TEST(FloatingTextFormat, PowersShowAsWholeNumbers) {
  struct Case {
    float power;
    const char* text;
  };
  // The 0.5 case pins the rounding of halves: away from zero gives 1, while rounding to even would
  // give 0.
  const Case cases[] = {{12.4f, "12"}, {12.6f, "13"}, {0, "0"}, {200, "200"}, {0.5f, "1"}};
  for (const Case& c : cases) EXPECT_EQ(FloatingText::FormatPower(c.power), c.text) << c.power;
}

class FloatingTextTest : public ::testing::Test {
 protected:
  FloatingTextTest() {
    e->Instantiate([&](engine::GameObject& g) {
      manager = g.AddComponent<FloatingTextManager>();
      manager->duration = 1;
      manager->floatHeight = 1.5f;
      pooler = g.AddComponent<FloatingTextPooler>();
      pooler->floatingTextTemplate = [](engine::GameObject& t) {
        t.AddComponent<FloatingText>()->text = t.AddComponent<engine::ui::Text>();
      };
    }, nullptr, "FloatingTexts");
  }
  engine::ui::Text& TextOf(FloatingText* t) { return *t->text; }

  engine::test::TestEngine e;
  FloatingTextManager* manager = nullptr;
  FloatingTextPooler* pooler = nullptr;
};

TEST_F(FloatingTextTest, ACriticalHitIsLargerAndBoldInItsColour) {
  engine::Color crit{1, 0.2f, 0, 1};
  FloatingText* big = pooler->Spawn({0, 2, 0}, {30.f, true, crit});
  FloatingText* small = pooler->Spawn({0, 2, 0}, {12.f, false, engine::Color::white()});
  EXPECT_EQ(TextOf(big).text(), "30");
  EXPECT_FLOAT_EQ(TextOf(big).fontSize(), 5);
  EXPECT_TRUE(TextOf(big).bold());
  EXPECT_EQ(TextOf(big).color(), crit);
  EXPECT_FLOAT_EQ(TextOf(small).fontSize(), 3);
  EXPECT_FALSE(TextOf(small).bold());
  EXPECT_EQ(pooler->ActiveTexts().size(), 2u);
}

TEST_F(FloatingTextTest, ANumberRisesFadesAndReturnsToThePool) {
  FloatingText* t = pooler->Spawn({1, 2, 3}, {10.f, false, engine::Color::white()});
  // Thirty frames are half of the 1 second life, so alpha is near 0.5 and the height near 2 + 1.5
  // * 0.5 = 2.75 on the linear curve.
  e->RunFrames(30);
  EXPECT_NEAR(TextOf(t).alpha(), 0.5f, 0.02f);
  EXPECT_NEAR(t->transform().position().y, 2.75f, 0.03f);
  // One frame more than the full second, which leaves room for rounding in the summed frame times.
  e->RunFrames(31);
  EXPECT_TRUE(pooler->ActiveTexts().empty());
  EXPECT_FALSE(t->gameObject().activeSelf());
  EXPECT_EQ(pooler->TextPool()->CountInactive(), 1);
  EXPECT_FLOAT_EQ(t->ElapsedLifeTime(), 0);
  // The pool holds one idle text at this point, so the next spawn has to hand back that same
  // object.
  FloatingText* again = pooler->Spawn({0, 0, 0}, {1.f, false, engine::Color::white()});
  EXPECT_EQ(again, t);  // reused
}

TEST_F(FloatingTextTest, ATransparentColourStaysInvisibleWhileItFades) {
  FloatingText* t = pooler->Spawn({0, 0, 0}, {10.f, false, engine::Color::clear()});
  // Fifty frames stay within the life of 60, so the text is still on screen at each check.
  for (int f = 0; f < 50; ++f) {
    e->Step();
    ASSERT_FLOAT_EQ(TextOf(t).alpha(), 0) << "frame " << f;  // 1 - a on its own would show it black
  }
  FloatingText* half = pooler->Spawn({0, 0, 0}, {10.f, false, {1, 1, 1, 0.5f}});
  // Half of the life halves the given alpha: 0.5 * 0.5 = 0.25.
  e->RunFrames(30);
  EXPECT_NEAR(TextOf(half).alpha(), 0.25f, 0.02f);
}

TEST_F(FloatingTextTest, NumbersStandStillWhileTheGameIsPaused) {
  FloatingText* t = pooler->Spawn({0, 0, 0}, {10.f, false, engine::Color::white()});
  e->RunFrames(15);
  float y = t->transform().position().y;
  e->SetGameTimeScale(0);
  // These frames would cover two whole lives if time were running.
  e->RunFrames(120);
  EXPECT_FLOAT_EQ(t->transform().position().y, y);
  EXPECT_EQ(pooler->ActiveTexts().size(), 1u);
  e->SetGameTimeScale(1);
  // With the 15 frames from before the pause this makes 75, well past the life.
  e->RunFrames(60);
  EXPECT_TRUE(pooler->ActiveTexts().empty());
}

}  // namespace
}  // namespace battle
