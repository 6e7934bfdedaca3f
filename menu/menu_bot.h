#pragma once
// A player for the main menu, pressing through the interface input as a person would. A new
// player's guidance is followed first (the copy the hand points at, once it shows); then on the
// weapons tab it unlocks every weapon it can pay for, equips the strongest one it owns (the
// most power at its level) and upgrades the equipped one while gems and blueprints allow
// (another one only when the gems and blueprints held would raise it past the carried one), dragging the list to reach
// a card; then it goes back to the journey tab and presses the map's start button on the card
// the map opened on. A popup over the menu (an offer, a reveal) is closed first. Its choices depend only on what the menu shows, so a seeded run plays
// the same every time.
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

class WeaponStore;

class MenuBot {
 public:
  static constexpr int kSettleFrames = 6;     // frames after a press before the next look
  static constexpr int kMaxPressesPerVisit = 60;
  static constexpr int kMaxDragsPerCard = 4;

  explicit MenuBot(engine::Engine& engine);

  // One look at the menu; call once a frame before the frame is stepped. True once the
  // start button's press has been taken (the map has stored the card and the level is loading).
  bool Act();

  int unlocks() const { return unlocks_; }
  int upgrades() const { return upgrades_; }
  int guidedPresses() const { return guided_; }

 private:
  enum class Phase { Settle, OpenWeapons, Weapons, OpenJourney, Start, Starting, Done };

  bool Press(engine::GameObject* g);
  // Closes the popup that holds the menu (true while one does).
  bool ClosePopup();
  // The next press on the weapons tab; false when there is nothing left to do there.
  bool WeaponsStep();
  bool PressOnCard(WeaponStore& card, const char* buttonName);
  // Drags the list when the card's tap area is not well inside it; true when it dragged.
  bool BringIntoView(WeaponStore& card);

  engine::Engine& engine_;
  Phase phase_ = Phase::Settle;
  long long waitUntil_ = 0;
  int presses_ = 0;
  int drags_ = 0;
  int unlocks_ = 0;
  int upgrades_ = 0;
  int guided_ = 0;
};

}  // namespace menu
