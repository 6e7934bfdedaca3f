#include "bots/bot_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/test_support.h"

namespace bots {
namespace {

// A kept handle gives what a fresh search gives, through every change that could make the
// kept object the wrong answer.
TEST(KeptByName, GivesWhatAFreshSearchGivesThroughChangesToTheTree) {
  engine::test::TestEngine e;
  engine::GameObject& screen = e->CreateObject("Screen");
  engine::GameObject& panel = screen.CreateChild("Panel");
  engine::GameObject* button = &panel.CreateChild("Button");
  engine::GameObject& elsewhere = e->CreateObject("Elsewhere");
  KeptByName below("Button"), shown("Button");
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"as built", [] {}},
      {"hidden", [&] { panel.SetActive(false); }},
      {"shown again", [&] { panel.SetActive(true); }},
      {"renamed", [&] { button->SetName("Old"); }},
      {"another made", [&] { button = &panel.CreateChild("Button"); }},
      {"moved out from under the screen", [&] { button->transform().SetParent(&elsewhere.transform()); }},
      {"destroyed", [&] {
         e->Destroy(button);
         e->Step();
       }},
      {"none left", [] {}},
      {"one made again", [&] { button = &screen.CreateChild("Button"); }},
  };
  for (const Change& c : changes) {
    c.make();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(below.Below(screen), screen.FindDeep("Button"));
    EXPECT_EQ(shown.Shown(*e), e->Find("Button"));
  }
  // A search below another root is that root's answer.
  EXPECT_EQ(below.Below(elsewhere), elsewhere.FindDeep("Button"));
  EXPECT_EQ(below.Below(screen), screen.FindDeep("Button"));
}

}  // namespace
}  // namespace bots
