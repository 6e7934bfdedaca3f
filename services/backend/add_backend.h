#pragma once
// Puts the backend client and the server-corrected clock into a scene: a root object
// "Wexlo" (kept across scene loads) with the Wexlo and WorldTimeApiHandler components.
// Call it from the first scene's builder, so the settings apply before the components are
// created.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace services {

struct BackendOptions {
  bool initManually = false;
  bool isEnableCompliancePrompt = false;
  bool isLogModeActive = true;
  bool isNetworkCheckActive = false;
};

engine::GameObject& AddBackend(engine::Scene& scene, const BackendOptions& options = {});

}  // namespace services
