/*
 * Fills the debug console with actions and numbers that reach into whatever scene is loaded.
 * Register lists them once the developer switch is on, and the console then calls the static
 * methods or the camera lambdas. The targets are looked up at the time of each call rather than at
 * registration, so the list stays valid across scene changes. The switch is checked in Register
 * alone; the methods themselves run whenever they are called.
 */
#include "devtools/debug_console_options.h"

#include <algorithm>
#include <functional>

#include "battle/rarity.h"
#include "battle/weapon_store_data.h"
#include "battle_ui/in_game_ui_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/debug_console.h"
#include "engine/storage/settings.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/ui_manager.h"
#include "menu/map/map_level_manager.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"

namespace devtools {
namespace {

// The level after the last one: every level of the map counts as reached.
constexpr int kAllLevelsReached = 22;

// Gems are added through the on-screen counter, so this works only in a scene whose UI manager has
// one.
void AddGems(int amount) {
  framework::UIManager* hub = framework::UIManager::Instance();
  framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr;
  if (!counter) {
    engine::log::Warning("Debug console: no gem counter in this scene; no gems added");
    return;
  }
  counter->AddMoney(amount, false);
}

// Null when no level is playing; the warning is given here, so callers only need to test the
// result.
battle_ui::InGameUIManager* LevelScreen() {
  battle_ui::InGameUIManager* screen = battle_ui::InGameUIManager::Instance();
  if (!screen) engine::log::Warning("Debug console: no level is playing");
  return screen;
}

engine::VirtualCamera* CineCam() {
  DebugConsoleController* c = DebugConsoleController::Instance();
  return c ? c->cineCam.Get() : nullptr;
}

// A camera number reads 0 and ignores writes while the scene has no gameplay camera.
void AddCameraNumber(engine::platform::DebugConsole& console, const char* category, const char* name,
                     std::function<float&(engine::VirtualCamera&)> field) {
  // The field function returns a reference, so one function serves both reading and writing. It is
  // captured by value because the console keeps these lambdas after this call has returned.
  console.AddNumber(
      category, name,
      [field] {
        engine::VirtualCamera* cam = CineCam();
        return cam ? field(*cam) : 0.f;
      },
      [field](float v) {
        if (engine::VirtualCamera* cam = CineCam()) field(*cam) = v;
      });
}

}  // namespace

// This wipes more than the options here change: every key in the settings goes, the reached level
// and the gems among them.
void DebugConsoleOptions::ClearStoredSettings() {
  engine::log::Info("Debug console: every stored setting is deleted");
  engine::Engine::Current().settings().DeleteAll();
}

void DebugConsoleOptions::ADD_1K() { AddGems(1000); }
void DebugConsoleOptions::ADD_10K() { AddGems(10000); }

void DebugConsoleOptions::UnlockAllLevels() {
  // The map is updated only if it is loaded, while the reached level is stored either way, so the
  // option also works away from the map.
  if (menu::MapLevelManager* map = menu::MapLevelManager::Instance()) map->UnlockAllLevels();
  framework::PlayerPrefKeys::SetReachedLevel(kAllLevelsReached);
}

void DebugConsoleOptions::SuccessGame() {
  if (auto* screen = LevelScreen()) screen->SuccessGame(2);
}

// With true as the second argument the amount goes to the coins of the level, not to the gems.
void DebugConsoleOptions::AddInGameMoney_1K() { framework::GameEconomy::AdjustPlayerMoney(1000, true); }

void DebugConsoleOptions::UnlockAllWeapons() {
  menu::WeaponStateManager* manager = menu::WeaponStateManager::Instance();
  if (!manager) return;
  const auto cards = manager->weaponList;  // unlocking may refresh the list
  for (const auto& ref : cards) {
    menu::WeaponStore* card = ref.Get();
    if (!card || !card->WeaponStoreData()) continue;
    // Legendary weapons are left as they are, and so is any card whose next level is not 0.
    if (card->WeaponStoreData()->rarity == battle::Rarity::Legendary || card->NextWeaponLevel() != 0) continue;
    card->IncrementLevel();
    card->Unlock();
    card->UpdateWeaponCard();
  }
}

void DebugConsoleOptions::TimeScaleUp() {
  engine::Engine& e = engine::Engine::Current();
  e.SetGameTimeScale(e.gameTimeScale() + 0.5f);
}

void DebugConsoleOptions::TimeScaleDown() {
  engine::Engine& e = engine::Engine::Current();
  // The scale never drops below normal speed: 2 becomes 1.5, but 1.2 becomes 1 and not 0.7.
  // TimeScaleUp has no upper limit.
  e.SetGameTimeScale(std::max(1.f, e.gameTimeScale() - 0.5f));
}

// The level is ended as a failure; nothing is reloaded directly here.
void DebugConsoleOptions::Restart() {
  if (auto* screen = LevelScreen()) screen->FailGame();
}

bool DebugConsoleOptions::Register(engine::Engine& engine) {
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("Debug console: the developer tools need the --debug switch");
    return false;
  }
  auto& c = engine::platform::DebugConsole::Of(engine);
  // Categories are listed in the order they are first added here. An option without a fourth
  // argument is shown under its own name.
  c.AddAction("Utilities", "ClearStoredSettings", ClearStoredSettings);
  c.AddAction("MONEY", "ADD_1K", ADD_1K, "+ 1K");
  c.AddAction("MONEY", "ADD_10K", ADD_10K, "+ 10K");
  c.AddAction("LEVELS", "UnlockAllLevels", UnlockAllLevels, "Unlock All Levels");
  c.AddAction("LEVELS", "SuccessGame", SuccessGame);
  c.AddAction("LEVELS", "AddInGameMoney_1K", AddInGameMoney_1K);
  c.AddAction("WEAPONS", "UnlockAllWeapons", UnlockAllWeapons, "Unlock All Weapons");
  c.AddAction("TIME SCALE", "TimeScaleUp", TimeScaleUp, "+ 0.5");
  c.AddAction("TIME SCALE", "TimeScaleDown", TimeScaleDown, "- 0.5");
  // The explicit float& return type is needed: without it the lambda would return a copy, which
  // can't convert to a function returning a reference.
  AddCameraNumber(c, "CAM DISTANCE", "PlayCamDistance", [](engine::VirtualCamera& v) -> float& { return v.m_CameraDistance; });
  AddCameraNumber(c, "CAM POS", "CamObjectOffset_X", [](engine::VirtualCamera& v) -> float& { return v.m_TrackedObjectOffset.x; });
  AddCameraNumber(c, "CAM POS", "CamObjectOffset_Y", [](engine::VirtualCamera& v) -> float& { return v.m_TrackedObjectOffset.y; });
  AddCameraNumber(c, "CAM POS", "CamObjectOffset_Z", [](engine::VirtualCamera& v) -> float& { return v.m_TrackedObjectOffset.z; });
  // The angles are read and set through transform calls, so there is no field to refer to and
  // AddCameraNumber can't be used. The setter reads the current angles first in order to keep y
  // and z.
  c.AddNumber(
      "CAM ROT", "CamObjectROT_X",
      [] {
        engine::VirtualCamera* cam = CineCam();
        return cam ? cam->gameObject().transform().localEulerAngles().x : 0.f;
      },
      [](float x) {
        if (engine::VirtualCamera* cam = CineCam()) {
          engine::Transform& t = cam->gameObject().transform();
          engine::Vector3 e = t.localEulerAngles();
          t.SetLocalEulerAngles({x, e.y, e.z});
        }
      });
  c.AddAction("RESTART", "Restart", Restart);
  return true;
}

}  // namespace devtools
