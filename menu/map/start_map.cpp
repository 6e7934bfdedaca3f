/*
 * Turns the selected card into a level scene and guards the start button. Start reads the level
 * order from the remote values and then holds the button back for a first wait. StartScene checks
 * the card, the weapon and the game manager, swaps a challenge card for an ordinary one, saves the
 * card index and loads the scene that the order gives for it.
 */
#include "menu/map/start_map.h"

#include <charconv>
#include <cstdint>
#include <regex>

#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "menu/map/challenge_link.h"
#include "menu/remote_values.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "services/analytics/analytics_manager.h"

namespace menu {

// Returns exactly n - 1 entries, each from 1 to n - 1, or none when n is below 2. With n = 5, the
// text "3, 12, x2" gives 3, then 1 because 12 is too large, then 2, and a final 1 as padding.
// Anything but digits only separates, so a minus sign is dropped.
std::vector<int> StartMap::ParseLevelOrder(const std::optional<std::string>& text, int n) {
  const int max = n - 1;
  std::vector<int> order;
  if (max <= 0) return order;
  std::string source;
  if (text) {
    source = *text;
  } else {
    // Without a text, each card plays its own number: n = 4 gives "1,2,3".
    for (int k = 1; k <= max; ++k) source += (k > 1 ? "," : "") + std::to_string(k);
  }
  framework::QVDebug::Log("START MAP - ExtractLevels() - MaxMapCount (" + std::to_string(max) + ")", "red");
  static const std::regex digits("\\d+");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), digits);
       it != std::sregex_iterator() && static_cast<int>(order.size()) < max; ++it) {
    const std::string run = it->str();
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
    // The run holds only digits, so this catches numbers too large for 32 bits.
    if (ec != std::errc() || end != run.data() + run.size()) {
      engine::log::Warning("ERR: Given remote config map level cannot be parsed to int!");
      value = 1;
    }
    if (value > max || value < 1) value = 1;
    order.push_back(value);
  }
  while (static_cast<int>(order.size()) < max) order.push_back(1);
  return order;
}

// Order entries count from 1 and scene names from 0, so entry 3 gives "B_LevelScene_2".
std::string StartMap::LevelSceneFor(int orderEntry) { return "B_LevelScene_" + std::to_string(orderEntry - 1); }

void StartMap::ExtractLevels() {
  const int n = mapCardManagerSo ? mapCardManagerSo->Count() : 0;
  // The holder is always there; its text is empty until the reader has installed a value,
  // which is this game's form of "no text".
  const std::string& remote = menu::RemoteValues::MainMenuRemoteValues().mapLevelOrder;
  std::optional<std::string> text;
  if (remote.empty())
    framework::QVDebug::Log("ERR (REMOTE): Failed to get map level order data from remote! String is null", "red");
  else
    text = remote;
  remoteConfigLevelList = ParseLevelOrder(text, n);
}

void StartMap::Start() {
  ExtractLevels();
  if (auto* b = button.Get())
    b->onClick.AddListener([] { framework::HapticManager::Haptic(framework::HapticType::Selection); });
  if (ChallengeLink::ClearChallengeLevel) ChallengeLink::ClearChallengeLevel();
  // Depends on ExtractLevels having run. The order has n - 1 entries, so this is n - 2, the card
  // MapSwitch shows as the challenge. An empty order gives -1, which matches no card.
  challengeLevelIndex = static_cast<int>(remoteConfigLevelList.size()) - 1;
  StartRoutine(StartButtonWait());
}

// On the first enable the flag is still false, and the button is left to StartButtonWait.
void StartMap::OnEnable() {
  // Back on the map after the first wait: clickable at once.
  if (waitedForStartButton && !starting_) {
    ready_ = true;
    SetButton(true);
  }
}

engine::Routine StartMap::StartButtonWait() {
  SetButton(false);
  // Set before the wait, so it means the wait has begun, not that it is over.
  waitedForStartButton = true;
  co_await engine::WaitSeconds(kStartButtonWait, engine::TimeStream::Scaled);
  ready_ = true;
  // A start can happen during the wait through the guidance's channel, which calls StartScene
  // directly; the button must then stay off.
  if (!starting_) SetButton(true);
}

void StartMap::SetButton(bool clickable) {
  if (auto* image = startButtonImage.Get()) image->SetSprite(clickable ? enabledButtonImage : disabledButtonImage);
  if (auto* b = button.Get()) b->SetInteractable(clickable);
}

void StartMap::StartScene() {
  if (starting_ || !currentIndex || !mapCardManagerSo) return;
  int i = currentIndex->Value;
  const int n = mapCardManagerSo->Count();
  // The closing card (and anything past the order) has no level.
  if (i < 0 || i >= n - 1 || i >= static_cast<int>(remoteConfigLevelList.size())) return;
  const auto& card = mapCardManagerSo->mapCardList[static_cast<std::size_t>(i)];
  if (!card || !card->IsUnlocked) return;
  WeaponStateManager* weapons = WeaponStateManager::Instance();
  WeaponStore* equipped = weapons ? weapons->EquippedWeapon() : nullptr;
  if (!equipped || !equipped->WeaponStoreData()) {
    engine::log::Warning("StartMap: no weapon is equipped; equip one in the weapons tab to start a level");
    return;
  }
  framework::GameManager* gm = framework::GameManager::Instance();
  if (!gm) {
    engine::log::Error("StartMap: no GameManager loaded; the level cannot start");
    return;
  }
  // Set only after every check has passed, so a refused press can be tried again, while a second
  // press during loading returns at the top.
  starting_ = true;
  SetButton(false);
  services::AnalyticsManager::CustomEventWithoutLevel("played-" + equipped->WeaponStoreData()->weaponName);
  // The challenge replays an ordinary card. With challengeLevelIndex 4, a stored index of 6 gives
  // card 2, and -1 gives -1 and then 3. The test for above 0 also prevents a modulo by zero.
  if (i == challengeLevelIndex && challengeLevelIndex > 0) {
    if (ChallengeLink::StartMapAsChallenge) ChallengeLink::StartMapAsChallenge();
    i = framework::PlayerPrefKeys::CurrentChallengeLevelIndex() % challengeLevelIndex;
    if (i < 0) i += challengeLevelIndex;
    currentIndex->Value = i;
  }
  // The card index is saved, not the order entry; the order is applied only to choose the scene.
  framework::CurrentLevelSaver::Save(i);
  gm->LoadSelectedScene(LevelSceneFor(remoteConfigLevelList[static_cast<std::size_t>(i)]));
}

}  // namespace menu
