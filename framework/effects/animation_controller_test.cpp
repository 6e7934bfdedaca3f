/*
 * Builds controllers with a full, a missing and a short animator, then checks the mapping, the
 * values that reach the animator and the logged errors.
 */
#include "framework/effects/animation_controller.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"

namespace framework {
namespace {

using engine::Animator;
using engine::AnimatorControllerParameterType;
using engine::GameObject;

// A guardian's animator on a child, with the given parameters.
AnimationController* Make(engine::Engine& e, std::vector<std::pair<const char*, AnimatorControllerParameterType>> params,
                          bool withAnimator = true) {
  // The child and its parameters are added inside the callback, after the controller itself. The
  // mapping the tests expect needs them in place by the time Awake runs.
  return e
      .Instantiate([&](GameObject& g) {
        g.AddComponent<AnimationController>();
        if (!withAnimator) return;
        auto* a = g.CreateChild("model").AddComponent<Animator>();
        for (auto& [n, t] : params) a->AddParameter(n, t);
      })
      .GetComponent<AnimationController>();
}

// The names must match those of AnimationTypeName. The parameter kinds are a free choice here, as
// the controller maps by name and does not look at the kind.
const std::vector<std::pair<const char*, AnimatorControllerParameterType>> kFive = {
    {"Idle", AnimatorControllerParameterType::Trigger}, {"Run", AnimatorControllerParameterType::Trigger},
    {"Mirror", AnimatorControllerParameterType::Bool},  {"Win", AnimatorControllerParameterType::Trigger},
    {"Lose", AnimatorControllerParameterType::Float}};

TEST(AnimationControllerTest, MapsEveryTypeToTheParameterOfItsName) {
  engine::test::TestEngine e;
  auto* c = Make(*e, kFive);
  ASSERT_NE(c->Animator(), nullptr);
  EXPECT_EQ(c->hashDictionary.size(), 5u);
  c->SetTrigger(AnimationType::Win);
  c->SetBool(AnimationType::Mirror, true);
  // Lose is declared as a float in kFive, so it is set with SetFloat.
  c->SetFloat(AnimationType::Lose, 0.5f);
  // Win is a trigger; once set, it reads as true through GetBool.
  EXPECT_TRUE(c->Animator()->GetBool("Win"));
  EXPECT_TRUE(c->Animator()->GetBool("Mirror"));
  EXPECT_FLOAT_EQ(c->Animator()->GetFloat("Lose"), 0.5f);
}

TEST(AnimationControllerTest, NoAnimatorOrWrongParameterCountLogsAndSetsNothing) {
  engine::test::TestEngine e;
  engine::log::Capture cap;
  auto* none = Make(*e, {}, false);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Animator is null"));
  none->SetTrigger(AnimationType::Run);
  none->SetTrigger(AnimationType::Run);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "no animator parameter for Run"));

  auto four = kFive;
  // Dropping Lose leaves four parameters against five members, so no type at all is mapped, not
  // even Idle, whose parameter exists.
  four.pop_back();
  auto* short_ = Make(*e, four);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Animator parameter count is not equal to enum"));
  EXPECT_TRUE(short_->hashDictionary.empty());
  // Cleared so that the count below covers only the two SetTrigger calls.
  cap.Clear();
  short_->SetTrigger(AnimationType::Idle);
  short_->SetTrigger(AnimationType::Idle);
  EXPECT_FALSE(short_->Animator()->GetBool("Idle"));
  int lines = 0;
  for (auto& l : cap.Lines()) lines += l.text.find("no animator parameter for Idle") != std::string::npos;
  EXPECT_EQ(lines, 1);  // once per type, not per frame
}

}  // namespace
}  // namespace framework
