/*
 * Plugs the developer tools into the hooks of framework::DeveloperTools. ConnectToGame hands the
 * framework one Tools object, whose overrides then add scenes, panels and the console controller
 * where they are called. Tools keeps no state of its own; what it builds lives in the scene or
 * object passed in.
 */
#include "devtools/developer_tools.h"

#include "devtools/creative_toggle.h"
#include "devtools/debug_console_options.h"
#include "devtools/debug_console_screen.h"
#include "devtools/level_select_scene.h"
#include "devtools/qa_panel.h"
#include "devtools/test_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/path/virtual_camera.h"
#include "services/remote/remote_config_manager.h"

namespace devtools {

void Tools::RegisterScenes(engine::Engine& engine) {
  // The level list opens any level.
  engine.RegisterScene(kLevelSelectScene, BuildLevelSelectScene);
  RegisterTestScenes(engine);
}

void Tools::AddToFirstScene(engine::Scene& scene) {
  AddCreativePanel(scene);
  BuildDebugConsoleScreen(scene);
  BuildQAPanel(scene);
  // A QA build marks the first scene's remote reader, which shows the panel once the
  // configuration is installed.
  if (IsQABuild(scene.engine()))
    for (const auto& root : scene.roots())
      if (auto* remote = root->GetComponentInChildren<services::RemoteConfigManager>(true)) remote->SetIsOnQA(true);
}

// The qualified name reaches the free function; unqualified, the method would call itself.
void Tools::ShowQAPanel() { devtools::ShowQAPanel(); }

void Tools::AddToLevelCamera(engine::GameObject& root, engine::VirtualCamera& camera) {
  root.CreateChild("DebugConsoleController").AddComponent<DebugConsoleController>()->cineCam =
      engine::Ref<engine::VirtualCamera>(&camera);
}

void ConnectToGame() {
  // Static, because the framework is given a pointer to it that must stay valid after this
  // function returns.
  static Tools tools;
  framework::DeveloperTools::Connect(&tools);
}

}  // namespace devtools
