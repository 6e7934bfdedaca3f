/*
 * Checks curve evaluation against values worked out by hand, then the ordering of keys and the
 * JSON binding. The interpolation tests use a tolerance, and the malformed inputs are compared
 * with a copy of a good curve.
 */
#include "engine/tween/animation_curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(AnimationCurve, HermiteBetweenKeysWithTheirTangents) {
  // A straight line written as tangents: slope 2 from (0,0) to (1,2).
  AnimationCurve line({Keyframe(0, 0, 2, 2), Keyframe(1, 2, 2, 2)});
  EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
  // Flat tangents: smooth step, 3s^2 - 2s^3.
  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 2, 1);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.15625f, 1e-6f);  // s = 0.25
  EXPECT_NEAR(smooth.Evaluate(1.0f), 0.5f, 1e-6f);
  // Tangents are per second: a key 2 s apart with out-tangent 1 bulges above the line.
  AnimationCurve bulge({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 0, 0)});
  EXPECT_NEAR(bulge.Evaluate(1.0f), 0.125f * 2 * 1, 1e-6f);  // h10(0.5) * dt * m0
}

TEST(AnimationCurve, ClampedOutsideTheKeysAndEmptyReadsZero) {
  AnimationCurve c({Keyframe(1, 5), Keyframe(3, 9)});
  EXPECT_FLOAT_EQ(c.Evaluate(-10), 5);
  // Times exactly on the first and last key take the clamping branches, so they return the stored
  // values without interpolation.
  EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(3), 9);
  EXPECT_FLOAT_EQ(c.Evaluate(100), 9);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(0, 4)}).Evaluate(3), 4);
}

// Four adds leave three keys: the second one at 0.5 overwrites the value 3 with 4 and keeps its
// place at index 1.
TEST(AnimationCurve, KeysStaySortedAndSameTimeReplaces) {
  AnimationCurve c;
  c.AddKey(1, 10);
  c.AddKey(0, 0);
  c.AddKey(0.5f, 3);
  c.AddKey(0.5f, 4);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.keys()[0].time, 0);
  EXPECT_FLOAT_EQ(c.keys()[1].value, 4);
  EXPECT_FLOAT_EQ(c.Duration(), 1);
}

TEST(AnimationCurve, BindsFromJsonObjectOrArrayAndKeepsItselfOnBadInput) {
  // The keys are listed backwards, so the checks below also show that loading sorts them.
  auto j = nlohmann::json::parse(R"({"keys":[{"time":1,"value":2},{"time":0,"value":0,"outTangent":1}]})");
  AnimationCurve c = j.get<AnimationCurve>();
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 1);
  EXPECT_FLOAT_EQ(c.keys()[1].value, 2);
  EXPECT_EQ(nlohmann::json(c).get<AnimationCurve>(), c);

  AnimationCurve arr = nlohmann::json::parse(R"([{"time":0,"value":1},{"time":2,"value":3}])").get<AnimationCurve>();
  EXPECT_EQ(arr.length(), 2);

  log::Capture capture;
  AnimationCurve kept = c;
  // Called directly on an existing curve, since get would build a new one and could not show that
  // the old keys survive. This input fails on the type of keys, the next on elements that are not
  // objects.
  from_json(nlohmann::json::parse(R"({"keys":5})"), kept);
  EXPECT_EQ(kept, c);
  from_json(nlohmann::json::parse(R"([1, 2])"), kept);
  EXPECT_EQ(kept, c);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "curve"));
}

}  // namespace
