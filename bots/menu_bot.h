#pragma once
// A player for the main menu, pressing through the interface input as a person would. A new
// player's guidance is followed first (the copy the hand points at, once it shows); then on the
// journey tab it claims the daily strip's cards that are ready (a ticket when it holds one,
// else a rewarded video; a video that does not pay is not asked for again that visit), the
// strip's refresh when it is offered, and taps through the chest a card wins; on the
// weapons tab it unlocks every weapon it can pay for, equips the strongest one it owns (the
// most power at its level) and upgrades the equipped one while gems and blueprints allow
// (another one only when the gems and blueprints held would raise it past the carried one), dragging the list to reach
// a card; then it goes back to the journey tab and presses the map's start button on the card
// the map opened on. A popup over the menu (an offer, a reveal) is closed first. Its choices depend only on what the menu shows, so a seeded run plays
// the same every time.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bots/bot_support.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine
namespace menu {
class DailyRewardChestOpeningUI;
class StartMap;
class WeaponStore;
}  // namespace menu

namespace bots {

class MenuBot {
 public:
  static constexpr int kSettleFrames = 6;     // frames after a press before the next look
  static constexpr int kMaxPressesPerVisit = 60;
  static constexpr int kMaxDragsPerCard = 4;
  static constexpr int kChestTapFrames = 30;       // frames between taps through a chest's opening
  static constexpr int kMaxDailyFrames = 60 * 60;  // a daily strip visit that takes longer is left

  explicit MenuBot(engine::Engine& engine);

  // One look at the menu; call once a frame before the frame is stepped. True once the
  // start button's press has been taken (the map has stored the card and the level is loading).
  bool Act();

  int unlocks() const { return unlocks_; }
  int upgrades() const { return upgrades_; }
  int guidedPresses() const { return guided_; }
  // What this visit claimed on the daily strip, in order: "gems:50", "chest:Rare", "refresh".
  const std::vector<std::string>& dailyClaims() const { return dailyClaims_; }

 private:
  enum class Phase { Settle, Daily, OpenWeapons, Weapons, OpenJourney, Start, Starting, Done };

  bool Press(engine::GameObject* g);
  // Closes the popup that holds the menu (true while one does).
  bool ClosePopup();
  // The next press on the weapons tab; false when there is nothing left to do there.
  bool WeaponsStep();
  // The next look at the daily strip; false when nothing there is ready.
  bool DailyStep();
  bool PressOnCard(menu::WeaponStore& card, const char* buttonName);
  // Drags the list when the card's tap area is not well inside it; true when it dragged.
  bool BringIntoView(menu::WeaponStore& card);
  KeptByName& CardButton(const std::string& name);  // a weapon card's button, kept by name

  engine::Engine& engine_;
  Phase phase_ = Phase::Settle;
  long long waitUntil_ = 0;
  int presses_ = 0;
  int drags_ = 0;
  int unlocks_ = 0;
  int upgrades_ = 0;
  int guided_ = 0;
  std::vector<std::string> dailyClaims_;
  std::set<int> dailyTried_;                      // cards pressed this visit (4: the refresh)
  engine::Ref<engine::ui::Button> dailyPending_;  // the claim pressed, until it paid or not
  int dailyBefore_ = 0;                           // the strip's index before that press
  bool dailyRefresh_ = false;
  std::string dailyWhat_;
  long long dailyUntil_ = 0;
  // What the bot looks at, found once and kept.
  KeptByName weaponList_, journeyFooter_, weaponsFooter_, mapStart_;
  std::vector<std::array<KeptByName, 2>> closeButtons_;  // per name: on the popup, on its panel
  std::map<std::string, KeptByName> cardButtons_;
  engine::Ref<menu::DailyRewardChestOpeningUI> dailyOpener_;
  engine::Ref<menu::StartMap> startMap_;
};

}  // namespace bots
