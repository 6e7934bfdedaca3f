// The tools in the game's places: added only when connected and with the developer switch,
// and then the same as the game built them itself.
#include "devtools/developer_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "devtools/creative_toggle.h"
#include "devtools/debug_console_screen.h"
#include "devtools/level_select_scene.h"
#include "devtools/qa_panel.h"
#include "devtools/test_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/test_support.h"
#include "framework/core/developer_switch.h"
#include "scenes/scenes.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_configs.h"

namespace {

// Walks one engine through start-up for each setting and checks that scenes, panels and the QA
// hook all follow the same condition. Either half alone must leave the game without tools.
TEST(DeveloperTools, TheGameAddsThemOnlyConnectedAndWithTheSwitch) {
  struct Case {
    bool connected, developerSwitch;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string("connected ") + (c.connected ? "yes" : "no") + ", switch " +
                 (c.developerSwitch ? "on" : "off"));
    const bool on = c.connected && c.developerSwitch;
    engine::test::TestEngine e;
    // The engine is created first because a fresh one forgets the connection. Connection and
    // switch must both be in place before RegisterAll, which settles which scenes exist.
    if (c.connected) devtools::ConnectToGame();
    framework::DeveloperSwitch::Set(c.developerSwitch);
    scenes::RegisterAll(*e);
    EXPECT_EQ(e->HasScene(devtools::kLevelSelectScene), on);
    for (const char* name : devtools::kTestScenes) EXPECT_EQ(e->HasScene(name), on) << name;

    ASSERT_TRUE(e->LoadSceneAsync(scenes::kFirstScene));
    // The first scene loads asynchronously, so the appearance of its remote reader serves as the
    // sign that it has been built.
    ASSERT_TRUE(e->RunUntil([&] { return e->FindObjectOfType<services::RemoteConfigManager>() != nullptr; }, 30));
    e->Step();
    // Kept above every scene, the creative panel first, then the debug console.
    std::vector<std::string> tools;
    // Roots are gathered in their order in the persistent scene, so the comparison below checks
    // the order as well as the presence of the two tools.
    for (const auto& root : e->persistentScene().roots())
      if (root->name() == "CreativePanel" || root->name() == "DebugConsoleCanvas") tools.push_back(root->name());
    const std::vector<std::string> expected = {"CreativePanel", "DebugConsoleCanvas"};
    EXPECT_EQ(tools, on ? expected : std::vector<std::string>{});
    EXPECT_EQ(e->FindObjectOfType<devtools::CreativeToggle>() != nullptr, on);
    // The screen is searched for with the flag that includes inactive objects, so a console that
    // is closed still counts as present.
    EXPECT_EQ(e->FindObjectOfType<devtools::DebugConsoleScreen>(true) != nullptr, on);

    // The QA panel stands in the first scene with its buttons hidden, only with the tools on.
    auto* panel = e->FindObjectOfType<devtools::QAPanel>();
    // A fatal check, since the rest of the case relies on the panel existing exactly when the
    // tools are on.
    ASSERT_EQ(panel != nullptr, on);
    if (panel) {
      ASSERT_TRUE(panel->MoneyButton() && panel->TimeScaleButton());
      EXPECT_FALSE(panel->MoneyButton()->gameObject().activeSelf());
      EXPECT_FALSE(panel->TimeScaleButton()->gameObject().activeSelf());
    }
    auto* remote = e->FindObjectOfType<services::RemoteConfigManager>();
    // The hook must be set even without the tools; calling it then leads to a warning and not to a
    // panel.
    ASSERT_TRUE(remote->initQaButtons);
    // Capturing starts just before the call, so messages from loading the scene cannot satisfy the
    // check on the warning below.
    engine::log::Capture log;
    remote->initQaButtons();
    if (panel) {
      EXPECT_TRUE(panel->MoneyButton()->gameObject().activeSelf());
    }
    // Without the tools the warning must mention the switch that turns them on; with them it must
    // be absent.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "--debug"), !on);
  }
}

// The setting that marks a QA build, for one test, as a tester sets it.
class QABuildSetting {
 public:
  // The old value is copied into a string before the variable is changed, because the pointer from
  // getenv may not survive setenv. A null value stands for the variable being unset.
  explicit QABuildSetting(const char* value) {
    if (const char* old = std::getenv(devtools::kQABuildSetting)) saved_ = old;
    if (value)
      ::setenv(devtools::kQABuildSetting, value, 1);
    else
      ::unsetenv(devtools::kQABuildSetting);
  }
  // Puts the environment back even when a fatal assertion leaves the test early, so later tests in
  // the process see what was there before.
  ~QABuildSetting() {
    if (saved_)
      ::setenv(devtools::kQABuildSetting, saved_->c_str(), 1);
    else
      ::unsetenv(devtools::kQABuildSetting);
  }

 private:
  // Empty means the variable did not exist, which differs from an existing variable with an empty
  // value; the destructor unsets it in the first case and writes it back in the second.
  std::optional<std::string> saved_;
};

// Follows the panel through three moments: hidden after loading, shown once a configuration is
// installed, and still there after another scene has replaced the first. In a build not marked for
// QA the buttons stay hidden and the panel goes with its scene.
TEST(DeveloperTools, AQABuildKeepsItsPanelAcrossScenesAndShowsItOnceTheConfigurationIsIn) {
  struct Case {
    const char* setting;
    bool qa;
  };
  // An unknown word such as "maybe" counts as off, like an unset variable; "on" and "1" both count
  // as on.
  for (const Case& c : {Case{nullptr, false}, Case{"off", false}, Case{"maybe", false}, Case{"on", true},
                        Case{"1", true}}) {
    SCOPED_TRACE(c.setting ? c.setting : "unset");
    // Declared before the engine, so the setting is in place while the first scene is built and is
    // restored after the engine has gone.
    QABuildSetting setting(c.setting);
    engine::test::TestEngine e;
    devtools::ConnectToGame();
    framework::DeveloperSwitch::Set(true);
    scenes::RegisterAll(*e);
    e->RegisterScene("Elsewhere", [](engine::Scene& s) { s.CreateObject("Nothing"); });
    ASSERT_TRUE(e->LoadSceneAsync(scenes::kFirstScene));
    ASSERT_TRUE(e->RunUntil([&] { return e->FindObjectOfType<services::RemoteConfigManager>() != nullptr; }, 30));
    e->Step();
    EXPECT_EQ(e->FindObjectOfType<services::RemoteConfigManager>()->isOnQA(), c.qa);
    devtools::QAPanel* panel = devtools::QAPanel::Instance();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->MoneyButton()->gameObject().activeSelf()) << "hidden until the configuration is in";

    // Even an empty set counts as an installed configuration; the step after it lets the reader
    // react.
    services::RemoteConfigs::SetRemoteConfigs({});
    e->Step();
    EXPECT_EQ(panel->MoneyButton()->gameObject().activeSelf(), c.qa);
    EXPECT_EQ(panel->TimeScaleButton()->gameObject().activeSelf(), c.qa);

    ASSERT_TRUE(e->LoadSceneAsync("Elsewhere"));
    ASSERT_TRUE(e->RunUntil([&] { return e->activeScene() && e->activeScene()->name() == "Elsewhere"; }, 120));
    e->Step();
    // The instance is fetched again, because in the cases without QA the old `panel` pointer is no
    // longer valid after the scene change.
    devtools::QAPanel* kept = devtools::QAPanel::Instance();
    EXPECT_EQ(kept != nullptr, c.qa) << "a QA build's panel stays across scene loads; otherwise it goes";
    if (kept) {
      EXPECT_TRUE(kept->MoneyButton()->gameObject().activeInHierarchy());
    }
  }
}

}  // namespace
