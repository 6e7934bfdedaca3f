/*
 * Exercises scene loading through GameManager on a test engine whose scenes SetUp registers, then
 * checks the GameSettings asset and SceneReference on their own. A load takes several frames: a
 * test asks for it, then steps the engine through LoadedWithin until the scene is active and the
 * manager reports no load. The level stored in PlayerPrefKeys is the input of the level scene
 * choice, so tests set it before they call the choice. Tests that need other scene lists put them
 * in the asset cache before they create the manager.
 */
#include "framework/flow/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/storage/assets.h"
#include "engine/tween/tweens.h"
#include "framework/flow/game_settings.h"
#include "framework/saving/player_pref_keys.h"

namespace framework {
namespace {

// Gives 27 names: six fixed ones and B_LevelScene_1 to B_LevelScene_21. A test can only load a
// scene that is in this list.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names = {"B_Splash", "B_MainMenu", "B_LevelScene_FTUE", "B_Loading", "B_LevelSelect",
                                    "A_GameScene_Test"};
  for (int i = 1; i <= 21; ++i) names.push_back("B_LevelScene_" + std::to_string(i));
  return names;
}

class GameManagerTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  engine::log::Capture log;

  void SetUp() override {
    // Every scene builds one root object that carries its name, so Find can prove that the scene's
    // own builder ran. The callback copies the name, because it runs long after this loop and its
    // list are gone.
    for (const std::string& name : SceneNames())
      e->RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name + " root"); });
  }

  // The manager leaves the active scene for the persistent one, so the returned reference stays
  // usable after a scene load.
  GameManager& MakeManager() {
    engine::GameObject& g = e->CreateObject("Managers");
    return *g.AddComponent<GameManager>();
  }

  std::string Active() { return e->activeScene() ? e->activeScene()->name() : ""; }

  // Asks for both conditions, as a scene that is already active while the manager still reports a
  // load does not count. A manager must exist before the call, because the check goes through
  // Instance().
  bool LoadedWithin(const std::string& scene, int frames) {
    return e->RunUntil([&] { return Active() == scene && !GameManager::Instance()->IsLoading(); }, frames);
  }

  // Lists(3, 2) gives T1 to T3 as tutorial scenes and G1, G2 as game scenes. A count of 0 leaves
  // that list empty, which the error test uses.
  static SceneLoadSettingsSO Lists(int tutorial, int game) {
    SceneLoadSettingsSO s;
    for (int i = 1; i <= tutorial; ++i) s.tutorialScenes.push_back({"scenes/T" + std::to_string(i) + ".scene"});
    for (int i = 1; i <= game; ++i) s.gameSceneList.push_back({"scenes/G" + std::to_string(i) + ".scene"});
    return s;
  }
  // Stores a ready object under the key that GameSettings loads by, so the lists arrive as given,
  // without passing through from_json.
  void UseLists(const SceneLoadSettingsSO& lists) {
    auto asset = std::make_shared<GameSettingsSO>();
    asset->SelectedSceneLoadSettings = lists;
    e->assets().Put<GameSettingsSO>(GameSettings::SETTINGSFILEPATH, asset);
  }
};

TEST_F(GameManagerTest, StandsForTheWholeRunAtSixtyFramesWithTheScreenAwake) {
  GameManager& gm = MakeManager();
  EXPECT_EQ(gm.gameObject().scene(), &e->persistentScene());
  EXPECT_EQ(e->targetFrameRate, 60);
  EXPECT_TRUE(e->neverSleep);
  ASSERT_TRUE(gm.sceneLoadSettingsSo);
  EXPECT_EQ(gm.sceneLoadSettingsSo->gameSceneList.size(), 1u);
}

TEST_F(GameManagerTest, LoadsASceneByName) {
  MakeManager();
  GameManager::Instance()->LoadSelectedScene("B_LevelScene_3");
  ASSERT_TRUE(LoadedWithin("B_LevelScene_3", 20));
  EXPECT_NE(e->Find("B_LevelScene_3 root"), nullptr);
  EXPECT_NE(GameManager::Instance(), nullptr);  // kept across the load
  // The handle of a finished load is still held by the manager, so its state can be asked after
  // the scene is active.
  ASSERT_TRUE(GameManager::Instance()->asyncOperation());
  EXPECT_TRUE(GameManager::Instance()->asyncOperation()->isDone());
}

TEST_F(GameManagerTest, SceneChoiceRepeatsEachListCyclically) {
  UseLists(Lists(3, 2));
  GameManager& gm = MakeManager();
  struct Case {
    int level;
    const char* scene;
  };
  // Levels 1 to 3 take the tutorial list in order, then the game list repeats: level 6 is the
  // third game level, and with two scenes that is G1 again. Level 0 stands one before level 1 and
  // wraps to the end of the tutorial list, T3.
  for (Case c : {Case{0, "T3"}, Case{1, "T1"}, Case{3, "T3"}, Case{4, "G1"}, Case{5, "G2"}, Case{6, "G1"}}) {
    PlayerPrefKeys::SetCurrentLevel(c.level);
    EXPECT_EQ(gm.ChooseCurrentLevelScene(), c.scene) << "level " << c.level;
  }
}

// Runs on the build's own asset, without UseLists. Its two level lists hold one scene each, so
// repeating them gives the same scene for every level, however high.
TEST_F(GameManagerTest, TheBuildsListsMapLevelsToTheirScenes) {
  GameManager& gm = MakeManager();
  struct Case {
    int level;
    const char* scene;
  };
  // Levels are started from the menu's map; the end of every level leads back to the menu.
  for (Case c : {Case{0, "B_MainMenu"}, Case{1, "B_MainMenu"}, Case{2, "B_MainMenu"}, Case{23, "B_MainMenu"}}) {
    PlayerPrefKeys::SetCurrentLevel(c.level);
    EXPECT_EQ(gm.ChooseCurrentLevelScene(), c.scene) << "level " << c.level;
  }
}

TEST_F(GameManagerTest, LoadLevelSceneByLevelNoStoresTheLevelAndLoadsItsScene) {
  MakeManager();
  GameManager::Instance()->LoadLevelSceneByLevelNo(4);
  // Checked before any frame has run: the call itself stores the level, not the end of the load.
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
  EXPECT_TRUE(LoadedWithin("B_MainMenu", 20));
}

TEST_F(GameManagerTest, ASecondLoadWhileOneRunsIsIgnoredAndTheFirstCompletes) {
  MakeManager();
  GameManager::Instance()->LoadSelectedScene("B_LevelScene_1");
  // One frame puts the first load under way, so both of the next calls arrive in the middle of it.
  e->Step();
  GameManager::Instance()->LoadSelectedScene("B_LevelScene_2");
  GameManager::Instance()->LoadLevelSceneByLevelNo(9);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'B_LevelScene_2' is ignored"));
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 0);  // the ignored call stored nothing
  ASSERT_TRUE(LoadedWithin("B_LevelScene_1", 20));
  // A request that was queued instead of dropped would get its turn in these frames and change the
  // active scene.
  e->RunFrames(10);
  EXPECT_EQ(Active(), "B_LevelScene_1");
  // Once it is done the next load goes ahead.
  GameManager::Instance()->LoadSelectedScene("B_LevelScene_2");
  EXPECT_TRUE(LoadedWithin("B_LevelScene_2", 20));
}

TEST_F(GameManagerTest, AnEmptySceneListLogsAnErrorAndLoadsNothing) {
  UseLists(Lists(0, 2));
  GameManager& gm = MakeManager();
  // Level 0 draws on the tutorial list. Further down, level 5 lies past the single tutorial scene
  // and draws on the game list, so each half of the test meets its own empty list.
  PlayerPrefKeys::SetCurrentLevel(0);
  gm.LoadCurrentLevelScene();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tutorial scene list is empty"));
  EXPECT_FALSE(gm.IsLoading());
  UseLists(Lists(1, 0));
  GameManager& gm2 = MakeManager();
  PlayerPrefKeys::SetCurrentLevel(5);
  gm2.LoadCurrentLevelScene();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "game scene list is empty"));
  e->RunFrames(10);
  // "Untitled" is the scene that is active as long as nothing has been loaded.
  EXPECT_EQ(Active(), "Untitled");
}

TEST_F(GameManagerTest, AnUnregisteredSceneLogsAnErrorAndLoadsNothing) {
  GameManager& gm = MakeManager();
  gm.LoadSelectedScene("B_NoSuchScene");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "B_NoSuchScene"));
  EXPECT_FALSE(gm.IsLoading());
  // The frames give a load that was started in spite of the error time to show up as a change of
  // scene.
  e->RunFrames(10);
  EXPECT_EQ(Active(), "Untitled");
  gm.LoadSelectedScene("B_MainMenu");  // nothing was left holding a load
  EXPECT_TRUE(LoadedWithin("B_MainMenu", 20));
}

TEST_F(GameManagerTest, ALoadBehindTheLoadingSceneEndsWithTheLoadingSceneGone) {
  GameManager& gm = MakeManager();
  bool sawLoading = false;
  // The loading scene is gone again by the end, so its presence has to be recorded at the moment
  // it loads.
  engine::Subscription<engine::Scene&> sub(e->sceneLoaded, [&](engine::Scene& s) {
    if (s.name() == "B_Loading") sawLoading = true;
  });
  gm.LoadLevelSelectScene(true);
  ASSERT_TRUE(LoadedWithin("B_LevelSelect", 30));
  // Leaves a few frames for the unloading of the loading scene before the loaded scenes are
  // counted.
  e->RunFrames(3);
  EXPECT_TRUE(sawLoading);
  EXPECT_EQ(e->GetSceneByName("B_Loading"), nullptr);
  EXPECT_EQ(e->loadedScenes().size(), 1u);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "cannot be unloaded"));
}

TEST_F(GameManagerTest, OnlyGameScenesRaiseOnGameSceneLoaded) {
  GameManager& gm = MakeManager();
  int raised = 0;
  GameManager::OnGameSceneLoaded.Subscribe([&] { ++raised; });
  gm.LoadSelectedScene("B_LevelScene_FTUE");
  ASSERT_TRUE(LoadedWithin("B_LevelScene_FTUE", 20));
  EXPECT_EQ(raised, 0);
  // The counter is not reset between the two loads, so 1 at the end means that this load alone
  // raised the event.
  gm.LoadSelectedScene("A_GameScene_Test");
  ASSERT_TRUE(LoadedWithin("A_GameScene_Test", 20));
  EXPECT_EQ(raised, 1);
}

TEST_F(GameManagerTest, RunningTweensCompleteBeforeTheChoiceAndAgainOneFrameIntoTheLoad) {
  GameManager& gm = MakeManager();
  int completed = 0;
  // Ten seconds is far more than the few frames this test steps, so the counter can only rise when
  // the manager completes the call early.
  engine::DelayedCall(engine::TweenOwner::None(*e), 10.f, [&] { ++completed; });
  PlayerPrefKeys::SetCurrentLevel(2);
  gm.LoadCurrentLevelScene();
  // No frame has run since the call, so the first completion happens inside LoadCurrentLevelScene
  // itself.
  EXPECT_EQ(completed, 1);
  // Created after that first completion, so only the second one, a frame into the load, can reach
  // it.
  engine::Tween late = engine::DelayedCall(engine::TweenOwner::None(*e), 10.f, [&] { ++completed; });
  e->Step();
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(late.IsActive());
  EXPECT_TRUE(LoadedWithin("B_MainMenu", 20));
}

TEST_F(GameManagerTest, SetTimeScaleToRunsOnRealTime) {
  bool done = false;
  GameManager::SetTimeScaleTo(0, 1.f, engine::Ease::InOutSine, [&] { done = true; });
  // Thirty frames are about half of the one-second tween, where InOutSine is at 0.5; the bounds of
  // 0.3 and 0.7 leave room around that.
  e->RunFrames(30);
  EXPECT_GT(e->timeScale(), 0.3f);
  EXPECT_LT(e->timeScale(), 0.7f);
  EXPECT_FALSE(done);
  // 61 frames in all, one more than a second holds at sixty, so rounding in the frame times cannot
  // leave the tween just short of its end.
  e->RunFrames(31);
  EXPECT_FLOAT_EQ(e->timeScale(), 0.f);
  EXPECT_TRUE(done);
  // The strictest proof of real time: the scale is 0 here, so a tween on scaled time would never
  // advance.
  GameManager::SetTimeScaleTo(1, 1.f, engine::Ease::InOutSine);
  e->RunFrames(61);
  EXPECT_FLOAT_EQ(e->timeScale(), 1.f);
}

// Needs no manager, since both switches are static, and they take effect at once, without a frame
// in between.
TEST_F(GameManagerTest, TimeScaleSwitches) {
  GameManager::StopGameScene(engine::PauseReason::Popup);
  EXPECT_FLOAT_EQ(e->timeScale(), 0.f);
  GameManager::StartGameScene(engine::PauseReason::Popup);
  EXPECT_FLOAT_EQ(e->timeScale(), 1.f);
}

TEST(GameSettingsTest, TheAssetHoldsTheBuildsSceneLists) {
  engine::test::TestEngine e;
  auto lists = GameSettings::SelectedSceneLoadSettings();
  ASSERT_TRUE(lists);
  // Both level lists hold the menu: a level's end always leads back to it, and the menu's
  // map starts the levels by name.
  ASSERT_EQ(lists->tutorialScenes.size(), 1u);
  EXPECT_EQ(lists->tutorialScenes[0].Name(), "B_MainMenu");
  ASSERT_EQ(lists->gameSceneList.size(), 1u);
  EXPECT_EQ(lists->gameSceneList[0].ScenePath(), "scenes/B_MainMenu.scene");
  // 22 entries are the FTUE scene and then B_LevelScene_0 to B_LevelScene_20, so the number in a
  // name is its index less one.
  ASSERT_EQ(lists->otherScenes.size(), 22u);
  EXPECT_EQ(lists->otherScenes[0].Name(), "B_LevelScene_FTUE");
  EXPECT_EQ(lists->otherScenes[1].Name(), "B_LevelScene_0");
  EXPECT_EQ(lists->otherScenes.back().Name(), "B_LevelScene_20");
  EXPECT_EQ(lists->splashScene.Name(), "B_Splash");
  EXPECT_EQ(lists->levelSelectScene.Name(), "B_LevelSelect");
  EXPECT_EQ(lists->loadingScene.Name(), "B_Loading");
  EXPECT_FALSE(GameSettings::IsUsingLevelScene());
}

TEST(GameSettingsTest, AMissingAssetGivesNothing) {
  // Both folders are declared before the engine that uses them, so they are destroyed after it.
  engine::test::TempFolder emptyAssets;
  engine::test::TempFolder data;
  engine::EngineOptions o;
  o.dataFolder = data.path();
  // The engine is built by hand here in order to point its assets at an empty folder.
  o.assetsRoot = emptyAssets.path();
  o.seed = 1;
  engine::log::SetTerminal(engine::log::Terminal::Off);
  engine::Engine e(o);
  EXPECT_EQ(GameSettings::SelectedSceneLoadSettings(), nullptr);
  EXPECT_FALSE(GameSettings::IsUsingLevelScene());
  auto& gm = *e.CreateObject("m").AddComponent<GameManager>();
  gm.LoadCurrentLevelScene();  // logged, nothing loads, nothing crashes
  EXPECT_FALSE(gm.IsLoading());
}

TEST(SceneReferenceTest, NameIsTheFileNameWithoutFolderOrExtension) {
  struct Case {
    const char* path;
    const char* name;
  };
  // Only the last extension is cut, so "c.d.scene" keeps its inner dot and gives "c.d". A
  // backslash ends a folder just as a slash does, and a bare name comes back unchanged.
  for (Case c : {Case{"scenes/B_MainMenu.scene", "B_MainMenu"}, Case{"B_MainMenu", "B_MainMenu"},
                 Case{"a/b/c.d.scene", "c.d"}, Case{"", ""}, Case{"scenes\\B_Loading.scene", "B_Loading"}}) {
    SceneReference r{c.path};
    EXPECT_EQ(r.Name(), c.name) << c.path;
    // The conversion to a string gives the full path as stored, not the short name.
    EXPECT_EQ(std::string(r), c.path);
  }
}

}  // namespace
}  // namespace framework
