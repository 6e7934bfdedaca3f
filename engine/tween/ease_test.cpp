/*
 * Checks the easing functions by comparing sampled points with a table of expected values, then by
 * driving each ease through its end points and out-of-range times, and last through its name and
 * JSON forms. The second and third tests walk the enumerators by number, so they also reach
 * InOutElastic, which the table does not sample.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Reference values of the standard easing formulas, worked out by hand (or to 7 digits).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.7071068f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.1464466f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},        // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},   // 2^-5 / 2
    {Ease::InCirc, 0.5f, 0.1339746f},      // 1 - sqrt(0.75)
    {Ease::OutCirc, 0.5f, 0.8660254f},     // sqrt(0.75)
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},     // 2.70158/8 - 1.70158/4
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},    // 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
    {Ease::OutBounce, 0.2f, 0.3025f},      // 7.5625 * 0.04
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::OutElastic, 0.5f, 1.0156250f},  // 2^-5 sin(4.25 * 2pi/3) + 1
    {Ease::InElastic, 0.5f, -0.0156250f},
};

TEST(Ease, MatchesStandardFormulas) {
  // The tolerance of 2e-5 leaves room for float error and for expected values rounded to seven
  // digits.
  for (const EaseCase& c : kCases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsTime) {
  // The walk relies on the enumerators being contiguous from 0 with InOutBounce last; an ease
  // added after it would go untested until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 0), 0) << EaseName(e);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 1), 1) << EaseName(e);
    EXPECT_FLOAT_EQ(EvaluateEase(e, -3), 0) << EaseName(e);
    EXPECT_FLOAT_EQ(EvaluateEase(e, 7), 1) << EaseName(e);
    // NaN fails every ordered comparison, so a plain std::clamp would let it through; it has to
    // read as time 0.
    EXPECT_FLOAT_EQ(EvaluateEase(e, std::nanf("")), 0) << EaseName(e);
  }
}

TEST(Ease, NamesRoundTripAndBadNamesFallBackToTheDefault) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(ParseEase(EaseName(e)), e);
    nlohmann::json j = e;
    EXPECT_EQ(j.get<Ease>(), e);
  }
  // Matching is case-sensitive: only the exact spelling "OutCubic" names that ease.
  EXPECT_FALSE(ParseEase("outcubic"));
  // The capture must exist before the bad reads below, since it has to see the warning they log.
  log::Capture capture;
  EXPECT_EQ(nlohmann::json("OutCubbic").get<Ease>(), kDefaultEase);
  EXPECT_EQ(nlohmann::json(3).get<Ease>(), kDefaultEase);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "OutCubbic"));
}

}  // namespace
