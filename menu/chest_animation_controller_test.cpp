/*
 * Builds chests whose animators carry chosen trigger names, then checks the mapping and the
 * animator's trigger log, once with a full set of parameters and once with one too few.
 */
#include "menu/chest_animation_controller.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/test_support.h"

namespace menu {
namespace {

using engine::AnimatorControllerParameterType;

// The controller is added before the model and its animator exist, so this relies on Awake running
// after the build callback has returned.
ChestAnimationController* Make(engine::Engine& e, std::vector<const char*> triggers) {
  return e
      .Instantiate([&](engine::GameObject& g) {
        g.AddComponent<ChestAnimationController>();
        auto* a = g.CreateChild("model").AddComponent<engine::Animator>();
        for (const char* n : triggers) a->AddParameter(n, AnimatorControllerParameterType::Trigger);
      })
      .GetComponent<ChestAnimationController>();
}

TEST(ChestAnimationController, MapsEachColourToItsTriggerAndOnlyWhenTheCountsAgree) {
  engine::test::TestEngine e;
  ChestAnimationController* good = Make(*e, {"SetGray", "SetBlue", "SetPurple"});
  ASSERT_NE(good->Animator(), nullptr);
  EXPECT_EQ(good->hashDictionary.size(), 3u);
  good->SetTrigger(ChestAnimationType::SetPurple);
  EXPECT_EQ(good->Animator()->triggerLog(), std::vector<std::string>{"SetPurple"});

  ChestAnimationController* short_ = Make(*e, {"SetGray", "SetBlue"});
  EXPECT_TRUE(short_->hashDictionary.empty()) << "a parameter count unlike the enumeration maps nothing";
  // SetGray is a real parameter of this animator, yet nothing fires, since Lookup finds no entry
  // for it.
  short_->SetTrigger(ChestAnimationType::SetGray);
  EXPECT_TRUE(short_->Animator()->triggerLog().empty());
}

}  // namespace
}  // namespace menu
