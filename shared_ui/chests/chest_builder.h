#pragma once
// Builders of the chest screens, for every scene that opens chests.
//
//   ChestSequenceManager& runner = BuildChestScreen(canvasChild);   // runner + card draw
//   ChestButton& chest = BuildChest(ChestContent(runner), "DailyChest", ChestStepKind::Daily);
//   chest.SetProperties(runner.RarityChestProperties[battle::Rarity::Rare]);
//   chest.SetRewardCards();                 // draw now
//   chest.EarnRewardCards();                // credit now (Daily and Bundle kinds)
//   runner.OnChestFinished.Subscribe(...);  // the opening's end
//   chest.ActivateButton();                 // or a press on the chest / a tap listener
//
// The screen's root carries ChestSequenceManager and ChestRewardPanel and blocks
// presses to what lies behind; its "Content" child (ChestContent) holds the chests and the
// screens that own them, under the captions, the back-to-menu button and the full-screen tap
// catcher. Each chest carries its own steps (children of the chest), so a chest built again
// for each opening brings its own.
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace shared_ui {

class ChestButton;
class ChestSequenceManager;

// The steps a chest plays, in order:
//   Level:    choose (credits the cards), reveal, show all, fly back and stay opened
//   Daily:    choose (credits nothing: the opener credits at the draw), reveal, show all, end
//             (daily and store chests)
//   Bundle:   choose (credits nothing: bundles credit up front), reveal, show all, next chest
//   Tutorial: choose (credits nothing), one fixed card, show all, fly back and stay opened
enum class ChestStepKind { Level, Daily, Bundle, Tutorial };

// Names of the objects a bot or a test presses.
inline constexpr const char* kChestTapButtonName = "ChestTapButton";
inline constexpr const char* kChestMenuButtonName = "ChestMenuButton";
inline constexpr const char* kChestScreenName = "ChestRewardPanel";

ChestSequenceManager& BuildChestScreen(engine::GameObject& parent, const std::string& name = kChestScreenName);
// The same screen made on `root`, for a builder that adds to the screen in the same
// Instantiate (the level-end choice).
ChestSequenceManager& FillChestScreen(engine::GameObject& root);
engine::GameObject& ChestContent(ChestSequenceManager& runner);

// A closed, free chest under parent (anchored at its centre).
ChestButton& BuildChest(engine::GameObject& parent, const std::string& name, ChestStepKind kind,
                        engine::Vector2 anchoredPosition = {0, 0}, engine::Vector2 size = {300, 300});

}  // namespace shared_ui
