#pragma once
// The tutorial level's guidance, added to a built level scene: the spotlight on the level
// screen, the hand, caption and arrow over it, the runner with the in-battle track, and the
// initializer that starts the track with the tutorial's weapon.
//
// The track: turning (checkpoint), buying fellows, merging (checkpoint), then opening the
// level-end chest (checkpoint). Buying is no checkpoint: it leaves the wave timer paused for
// the merge step, so a restart in between plays both again.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace shared_ui {
class FTUEManager;
}

namespace battle_ui {

// Names of the objects a bot or a test looks at.
inline constexpr const char* kFTUEManagerName = "FTUEManager";
inline constexpr const char* kFTUEHandName = "FTUEHand";
inline constexpr const char* kFTUECaptionName = "FTUEText";
inline constexpr const char* kFTUEFocusName = "FTUEFocus";

// `canvasRoot` is the level screen's root ("UISystems"), `screen` its main screen ("InGameUI").
shared_ui::FTUEManager& BuildTutorialGuidance(engine::Scene& scene, engine::GameObject& canvasRoot, engine::GameObject& screen);

}  // namespace battle_ui
