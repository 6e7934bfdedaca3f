#pragma once
// The developer tools stand above the game, which never sees them: the game only offers the
// places where they add themselves, and the program connects them with the developer switch.
// With the switch off, or nothing connected, the game builds none of them.
namespace engine {
class Engine;
class GameObject;
class Scene;
class VirtualCamera;
}  // namespace engine

namespace framework {

class DeveloperTools {
 public:
  virtual ~DeveloperTools() = default;

  // Their own scenes, after the game's.
  virtual void RegisterScenes(engine::Engine& engine) = 0;
  // What stays above every scene, added last to the first scene.
  virtual void AddToFirstScene(engine::Scene& scene) = 0;
  // A QA build's panel, once the remote configuration says so.
  virtual void ShowQAPanel() = 0;
  // A level's camera rig (under the level's root): the camera the tools move.
  virtual void AddToLevelCamera(engine::GameObject& root, engine::VirtualCamera& camera) = 0;

  // The connected tools while the developer switch is on; null otherwise.
  static DeveloperTools* Active();
  // Null disconnects. Every fresh engine starts with none.
  static void Connect(DeveloperTools* tools);
};

}  // namespace framework
