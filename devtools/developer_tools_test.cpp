// The tools in the game's places: added only when connected and with the developer switch,
// and then the same as the game built them itself.
#include "devtools/developer_tools.h"

#include <gtest/gtest.h>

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

namespace {

TEST(DeveloperTools, TheGameAddsThemOnlyConnectedAndWithTheSwitch) {
  struct Case {
    bool connected, developerSwitch;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string("connected ") + (c.connected ? "yes" : "no") + ", switch " +
                 (c.developerSwitch ? "on" : "off"));
    const bool on = c.connected && c.developerSwitch;
    engine::test::TestEngine e;
    if (c.connected) devtools::ConnectToGame();
    framework::DeveloperSwitch::Set(c.developerSwitch);
    scenes::RegisterAll(*e);
    EXPECT_EQ(e->HasScene(devtools::kLevelSelectScene), on);
    for (const char* name : devtools::kTestScenes) EXPECT_EQ(e->HasScene(name), on) << name;

    ASSERT_TRUE(e->LoadSceneAsync(scenes::kFirstScene));
    ASSERT_TRUE(e->RunUntil([&] { return e->FindObjectOfType<services::RemoteConfigManager>() != nullptr; }, 30));
    e->Step();
    // Kept above every scene, the creative panel first, then the debug console.
    std::vector<std::string> tools;
    for (const auto& root : e->persistentScene().roots())
      if (root->name() == "CreativePanel" || root->name() == "DebugConsoleCanvas") tools.push_back(root->name());
    const std::vector<std::string> expected = {"CreativePanel", "DebugConsoleCanvas"};
    EXPECT_EQ(tools, on ? expected : std::vector<std::string>{});
    EXPECT_EQ(e->FindObjectOfType<devtools::CreativeToggle>() != nullptr, on);
    EXPECT_EQ(e->FindObjectOfType<devtools::DebugConsoleScreen>(true) != nullptr, on);

    // A QA build's panel: its buttons shown only with the tools on.
    engine::GameObject& panel = e->CreateObject("QAPanel");
    engine::GameObject& money = e->CreateObject("Money", &panel);
    money.AddComponent<devtools::QAMoneyButton>();
    money.SetActive(false);
    panel.AddComponent<devtools::QAPanel>();
    e->Step();
    auto* remote = e->FindObjectOfType<services::RemoteConfigManager>();
    ASSERT_TRUE(remote->initQaButtons);
    engine::log::Capture log;
    remote->initQaButtons();
    EXPECT_EQ(money.activeSelf(), on);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "--debug"), !on);
  }
}

}  // namespace
