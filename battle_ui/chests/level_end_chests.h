#pragma once
// The level-end choice's builder: a chest screen (shared_ui's FillChestScreen) under parent,
// switched off until the success panel's button shows it, holding MysteryChestUI with three
// level chests.
namespace engine {
class GameObject;
}
namespace shared_ui {
class ChestSequenceManager;
}

namespace battle_ui {

shared_ui::ChestSequenceManager& BuildLevelEndChests(engine::GameObject& parent);

}  // namespace battle_ui
