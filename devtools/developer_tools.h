#pragma once
// The developer tools in the game's places: the level list and the test scenes, the creative
// panel and the debug console on the first scene, the QA panel, the level camera the console
// moves. The program connects them with --debug; tests that need them connect them too.
#include "framework/core/developer_tools.h"

namespace devtools {

class Tools final : public framework::DeveloperTools {
 public:
  void RegisterScenes(engine::Engine& engine) override;
  void AddToFirstScene(engine::Scene& scene) override;
  void ShowQAPanel() override;
  void AddToLevelCamera(engine::GameObject& root, engine::VirtualCamera& camera) override;
};

// Connects the one set of tools; a fresh engine forgets it.
void ConnectToGame();

}  // namespace devtools
