// The level list: there only with the developer switch, each level's button shown from the
// stored reached level, and the first press final.
#include "devtools/level_select_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/developer_tools.h"
#include "devtools/level_ui.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/ui/button.h"
#include "framework/core/developer_switch.h"
#include "framework/saving/player_pref_keys.h"
#include "scenes/scenes.h"

namespace {

using devtools::LevelUI;
using devtools::LevelUIController;
using devtools::LevelUIStage;

// The tools are connected in both halves, so the switch is the sole difference. The first engine
// is closed off in its own block, so the two do not exist at once.
TEST(LevelSelectScene, RegisteredOnlyWithTheDeveloperSwitch) {
  {
    engine::test::TestEngine e;
    devtools::ConnectToGame();
    scenes::RegisterAll(*e);
    EXPECT_FALSE(e->HasScene(devtools::kLevelSelectScene));
  }
  engine::test::TestEngine e;
  devtools::ConnectToGame();
  framework::DeveloperSwitch::Set(true);
  scenes::RegisterAll(*e);
  EXPECT_TRUE(e->HasScene(devtools::kLevelSelectScene));
}

// The stage depends on three values alone, so it is checked without a scene. With level 4 reached,
// 3 is done, 4 is next and 5 is locked; unlocking everything makes even 20 count as done.
TEST(LevelSelectScene, StagesFromTheReachedLevel) {
  struct Case {
    int n, reached;
    bool unlockAll;
    LevelUIStage stage;
  };
  for (const Case& c : {Case{1, 4, false, LevelUIStage::Success}, Case{3, 4, false, LevelUIStage::Success},
                        Case{4, 4, false, LevelUIStage::CurrentLevel}, Case{5, 4, false, LevelUIStage::Locked},
                        Case{20, 4, false, LevelUIStage::Locked}, Case{20, 4, true, LevelUIStage::Success},
                        Case{1, 1, false, LevelUIStage::CurrentLevel}})
    EXPECT_EQ(LevelUIController::StageOf(c.n, c.reached, c.unlockAll), c.stage) << c.n << " of " << c.reached;
}

// Registers the scene directly, so neither the tools nor the switch is needed, and checks the
// buttons the controller really built.
TEST(LevelSelectScene, ButtonsShowTheirStageAndTheFirstPressIsFinal) {
  engine::test::TestEngine e;
  // Stored before the scene loads, because the controller reads the reached level once, in Start.
  framework::PlayerPrefKeys::SetReachedLevel(4);
  e->RegisterScene(devtools::kLevelSelectScene, devtools::BuildLevelSelectScene);
  ASSERT_TRUE(e->LoadSceneAsync(devtools::kLevelSelectScene));
  // Gives the load and the controller's Start frames to run before the buttons are looked up.
  for (int i = 0; i < 3; ++i) e->Step();

  auto* list = e->FindObjectOfType<LevelUIController>();
  ASSERT_NE(list, nullptr);
  std::vector<int> loaded;
  // Replaces the loader the scene builder set, so presses are recorded and no level is opened.
  list->loadLevel = [&](int n) { loaded.push_back(n); };

  std::vector<LevelUI*> buttons;
  // Buttons are collected in child order, which is the order of their creation, so index 0 is
  // level 1.
  for (const auto& child : list->content->children())
    if (auto* ui = child->GetComponent<LevelUI>()) buttons.push_back(ui);
  ASSERT_EQ(buttons.size(), static_cast<std::size_t>(scenes::kLevelCount));
  for (LevelUI* b : buttons) {
    const int n = b->levelID;
    EXPECT_EQ(b->levelText->text(), std::to_string(n));
    EXPECT_EQ(b->successPanel->activeSelf(), n < 4) << n;
    EXPECT_EQ(b->currentLevelPanel->activeSelf(), n == 4) << n;
    EXPECT_EQ(b->lockedPanel->activeSelf(), n > 4) << n;
    // Finished levels and the next one can be pressed; the locked ones cannot.
    EXPECT_EQ(b->button->interactable(), n <= 4) << n;
  }

  // Invoke calls the listeners directly and does not ask whether the button is interactable, so
  // even level 7, locked while 4 is reached, gets through to the controller.
  buttons[6]->button->onClick.Invoke();  // level 7
  EXPECT_EQ(framework::PlayerPrefKeys::CurrentLevel(), 7);
  buttons[1]->button->onClick.Invoke();  // during the load: nothing
  EXPECT_EQ(framework::PlayerPrefKeys::CurrentLevel(), 7);
  // One entry shows that the second press neither loaded a level nor changed the stored one.
  EXPECT_EQ(loaded, std::vector<int>{7});
}

}  // namespace
