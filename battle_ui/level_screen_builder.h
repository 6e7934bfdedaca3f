#pragma once
// The level screen of a level scene, built in code: the canvas with the level's root and main
// screen, the tap area, counters and bars, the coin buttons with their free offers, the
// double-speed offer, the pause, merge reward, revive, level-up, success and fail popups (each end panel with a
// free and a rewarded gem button), the skill slots, and the camp's collapse holder. One call
// from the level scene's builder.
//
// The layout is on the 1080 x 1920 reference canvas.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace battle_ui {

// Names of the objects a bot or a test presses.
inline constexpr const char* kTapScreenName = "TapScreen";
inline constexpr const char* kTapToStartName = "FullscreenTapToStart";
inline constexpr const char* kPauseButtonName = "PauseButton";
inline constexpr const char* kAddButtonName = "AddButton";
inline constexpr const char* kMergeButtonName = "MergeButton";
inline constexpr const char* kIncomeButtonName = "IncomeButton";
inline constexpr const char* kPauseExitButtonName = "PauseExitButton";
inline constexpr const char* kSuccessGemName = "SuccessGemButton";      // free gems, then on
inline constexpr const char* kSuccessRwGemName = "SuccessRwGemButton";  // more gems for a ticket or video
inline constexpr const char* kFailGemName = "FailGemButton";
inline constexpr const char* kFailRwGemName = "FailRwGemButton";
inline constexpr const char* kSpeedOfferName = "SpeedMultiplyButton";
inline constexpr const char* kFreeAddOfferName = "FreeAddOffer";
inline constexpr const char* kFreeMergeOfferName = "FreeMergeOffer";
inline constexpr const char* kMergeRewardExitName = "MergeRewardExit";
inline constexpr const char* kMergeRewardClaimName = "MergeRewardClaim";
inline constexpr const char* kReviveButtonName = "ReviveButton";
inline constexpr const char* kLevelUpNoThanksName = "LevelUpNoThanks";
inline constexpr const char* kReviveRefuseName = "ReviveRefuseButton";
inline constexpr const char* kRetryButtonName = "RetryButton";
// A skill slot's anchored Y while no skill holds it (above the top of the screen).
inline constexpr float kSkillSlotHiddenY = 700;

// Builds the level screen under a new root "UISystems"; returns it.
engine::GameObject& BuildLevelScreen(engine::Scene& scene);

}  // namespace battle_ui
