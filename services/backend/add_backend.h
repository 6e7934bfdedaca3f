#pragma once
// Puts the backend client and the server-corrected clock into a scene: a root object
// "Wexlo" (kept across scene loads) with the Wexlo and WorldTimeApiHandler components.
// Call it from the first scene's builder, so the settings apply before the components are
// created. The framework's texts with links open them through BackendTextLinks, which scenes/
// connects (and a test that wants it).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace framework {
class ITextLinks;
}

namespace services {

struct BackendOptions {
  bool initManually = false;
  bool isEnableCompliancePrompt = false;
  bool isLogModeActive = true;
  bool isNetworkCheckActive = false;
};

engine::GameObject& AddBackend(engine::Scene& scene, const BackendOptions& options = {});

// The link under a point of a text (the link catcher's lookup) and the URL opener, the same
// ones the prompts use (one instance for the whole program).
framework::ITextLinks& BackendTextLinks();

}  // namespace services
