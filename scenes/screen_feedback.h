#pragma once
// What the screens show while something loads or when the player touches them: the tap
// ripples (their own canvas above every screen), the splash screen's loading text and dots,
// and the loading scene between two scenes.
namespace engine {
class Scene;
}

namespace scenes {

// The scene shown while another loads behind it (GameManager's loading-scene loads).
inline constexpr const char* kLoadingScene = "B_Loading";

void AddTapRipples(engine::Scene& scene);
void AddSplashScreen(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
