#pragma once
// The channel kinds and where they live: one shared channel per name and kind for the run,
// made on first use and dropped when a fresh engine starts (scenes built by code look their
// channels up here instead of having them assigned in an editor). Every channel is named by
// one of the constants below, so a raise and its listeners cannot drift apart.
//
//   auto onTabSwitch = GameEventChannels::Get<VoidEvent>(kFtueWeaponTabSwitchChannel);
//   onTabSwitch->Raise();
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/math.h"
#include "framework/events/base_game_event.h"

namespace engine {
class Transform;
}

namespace framework {

// ---- the channels of the game
// The menu's tabs: a chest opens from the menu.
inline constexpr const char* kChestOpenChannel = "OnChestOpen";
// The weapons tab: a weapon is equipped; a card's notification badge is due for a refresh.
inline constexpr const char* kEquippedChannel = "OnEquippedEvent";
inline constexpr const char* kNotificationUpdateChannel = "onNotificationUpdate";
// The daily rewards: the refresh, the fill bar's load and play, the lock, the gem chest's end.
inline constexpr const char* kDailyRewardRefreshChannel = "onDailyRewardRefresh";
inline constexpr const char* kFillbarLoadChannel = "onFillbarLoad";
inline constexpr const char* kFillbarPlayChannel = "onFillbarPlay";
inline constexpr const char* kLockRefreshChannel = "onLockRefresh";
inline constexpr const char* kDailyGemRewardEndChannel = "onDailyGemRewardEnd";
// The shop: tickets changed, gems bought, the bundle prompts switch the menu to the store tab,
// and the granters' offers have been granted.
inline constexpr const char* kTicketChangeChannel = "onTicketChange";
inline constexpr const char* kGemBoughtChannel = "onGemBought";
inline constexpr const char* kShopTabSwitchChannel = "onShopTabSwitch";
inline constexpr const char* kLegendaryWeaponGrantedChannel = "OnLegendaryWeaponGranted";
inline constexpr const char* kUnlockEverythingChannel = "OnUnlockEverything";
// The main-menu guidance: its copies' presses and the weapon card's answers.
inline constexpr const char* kFtueWeaponTabSwitchChannel = "onWeaponTabSwitch";
inline constexpr const char* kFtueCardClickedChannel = "onCardButtonClicked";
inline constexpr const char* kFtueUnlockClickedChannel = "onUnlockButtonClicked";
inline constexpr const char* kFtueEquipClickedChannel = "onEquipButtonClicked";
inline constexpr const char* kFtueJourneyClickedChannel = "onJourneyButtonClicked";
inline constexpr const char* kFtueStartMapChannel = "onStartMap";
inline constexpr const char* kFtueCardClickResponseChannel = "onFtueCardClickResponse";
inline constexpr const char* kFtueUnlockClickResponseChannel = "onFtueUnlockClickResponse";
inline constexpr const char* kFtueEquipClickResponseChannel = "onFtueEquipClickResponse";

class VoidEvent : public BaseGameEvent<Void> {
 public:
  using BaseGameEvent<Void>::Raise;
  void Raise() { BaseGameEvent<Void>::Raise(Void{}); }
};
class IntEvent : public BaseGameEvent<int> {};
class FloatEvent : public BaseGameEvent<float> {};
class StringEvent : public BaseGameEvent<std::string> {};
class TransformEvent : public BaseGameEvent<engine::Transform*> {};
class Vector3Event : public BaseGameEvent<engine::Vector3> {};

class GameEventChannels {
 public:
  template <class E>
  static std::shared_ptr<E> Get(std::string_view name) {
    auto& slot = Table()[{std::string(name), std::type_index(typeid(E))}];
    if (!slot) slot = std::make_shared<E>();
    return std::static_pointer_cast<E>(slot);
  }
  static void Clear() { Table().clear(); }

 private:
  using Key = std::pair<std::string, std::type_index>;
  static std::map<Key, std::shared_ptr<void>>& Table();
};

}  // namespace framework
