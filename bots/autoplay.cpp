#include "bots/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "battle/challenge_mod.h"
#include "battle/skills/obtainable_skill.h"
#include "battle/spawn_manager.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/slot_ui.h"
#include "battle_ui/stats_ui.h"
#include "bots/chest_bot.h"
#include "bots/level_bot.h"
#include "bots/menu_bot.h"
#include "bots/shop_bot.h"
#include "bots/tutorial_bot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "framework/economy/game_economy.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/ui/panel_manager.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "scenes/level_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/remote_keys.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_scene.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/wexlo.h"
#include "services/remote/remote_config_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace bots {

namespace {
constexpr int kLoadFrames = 60 * 30;  // a scene load that takes longer has failed
constexpr int kLeaveFrames = 60 * 60 * 5;  // from the end panel out of the level (chests included)
constexpr int kHandOverFrames = 60 * 60;
constexpr double kWebAnswerSeconds = 10;  // wall time a start-up frame waits for web answers
}  // namespace

std::string FormatResult(const LevelResult& r) {
  char buf[160];
  const std::string who =
      r.tutorial ? "tutorial" : (r.challenge ? "challenge level " : "level ") + std::to_string(r.level);
  std::snprintf(buf, sizeof buf, "%s: %s waves=%d/%d kills=%d coins=%d game_s=%.1f", who.c_str(),
                !r.finished ? "unfinished" : r.won ? "won" : "lost", r.wavesReached, r.waveTotal, r.kills, r.coins,
                r.gameSeconds);
  std::string line = buf;
  if (!r.weapon.empty() && !r.tutorial) line += " weapon=" + r.weapon + " lv=" + std::to_string(r.weaponLevel);
  if (!r.skills.empty()) line += " skills=" + r.skills;
  if (!r.daily.empty()) line += " daily=" + r.daily;
  if (!r.shop.empty()) line += " shop=" + r.shop;
  return line;
}

namespace {
// The level's slotted skills in the order taken, each with its level.
std::string SlottedSkills() {
  auto* manager = battle_ui::InGameUIManager::Instance();
  battle_ui::InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  battle_ui::SlotUI* slots = screen ? screen->SlotUI() : nullptr;
  battle_ui::SlotManager* owned = slots ? slots->SlotManager.Get() : nullptr;
  std::string out;
  if (!owned) return out;
  for (const auto& ref : owned->ObtainedSkills)
    if (battle::ObtainableSkill* skill = ref.Get()) {
      if (!out.empty()) out += ',';
      out += std::string(battle::SkillTypeName(skill->SkillType())) + ":" + std::to_string(skill->Level());
    }
  return out;
}
// What holds the menu, for the line that says a visit failed.
std::string MenuState() {
  std::string out = "tab ";
  menu::TabSwitching* tabs = menu::TabSwitching::Instance();
  out += tabs ? std::to_string(static_cast<int>(tabs->currentMenuTab)) : std::string("none");
  const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();
  framework::IPanel* panel = current ? current->Panel.Get() : nullptr;
  if (auto* c = dynamic_cast<engine::Component*>(panel))
    out += ", popup " + c->gameObject().name() + (panel->CanClick() ? "" : " (not clickable)");
  else
    out += ", no popup";
  out += ", " + std::to_string(framework::PanelManager::PanelQueue().size()) + " queued";
  return out;
}
}  // namespace

Autoplay::Autoplay(engine::Engine& engine, AutoplayOptions options) : engine_(engine), options_(options) {}

bool Autoplay::Boot() {
  if (!engine_.HasScene(scenes::kMainMenuScene)) scenes::RegisterAll(engine_);

  if (!engine_.LoadSceneAsync(scenes::kFirstScene)) return false;
  engine_.RunUntil([this] { return engine_.activeScene() && engine_.activeScene()->name() == scenes::kFirstScene; },
                   kLoadFrames);
  // The first scene hands over (to the menu or a level) once start-up has settled; the bot
  // takes the game from there, so nothing loads a scene under a level it plays.
  // Start-up waits for the backend's answers: each frame lets the requests in flight be
  // answered first (bounded), so game time does not run past the handshake.
  for (int i = 0; i < kHandOverFrames; ++i) {
    auto* analytics = engine_.FindObjectOfType<services::AnalyticsManager>();
    if (analytics && analytics->handedOver() && engine_.activeScene() &&
        engine_.activeScene()->name() != scenes::kFirstScene)
      break;
    engine_.web().WaitIdle(kWebAnswerSeconds);
    engine_.Step();
  }
  engine_.Step();
  // The first scene's managers that a level leans on (levels are left through the scene
  // loader; prices come from the remote values); stood up here when the scene lacks them.
  engine::GameObject& managers = engine_.persistentScene().CreateObject("AutoplayManagers");
  if (!framework::GameManager::Instance()) managers.AddComponent<framework::GameManager>();
  if (!engine_.FindObjectOfType<services::RemoteConfigManager>())
    scenes::AddRemoteConfigManager(managers);
  // The hand-over goes to the tutorial level (a new player) or the menu; the levels lead on
  // to the menu themselves. A first scene still waiting for its backend is left for the
  // menu, as a player would be let through once the handshake gives up.
  framework::GameManager* gm = framework::GameManager::Instance();
  engine_.RunUntil([&] { return !gm->IsLoading(); }, kLoadFrames);
  if (!InTutorial() && !InMenu()) {
    engine::log::Warning(std::string("autoplay: the first scene has not handed over (backend ") +
                         (services::Wexlo::IsInit() ? "ready" : "not ready") + "); opening the main menu");
    gm->LoadSelectedScene(scenes::kMainMenuScene);
    if (!engine_.RunUntil([&] { return InMenu(); }, kLoadFrames)) {
      engine::log::Error("autoplay: the main menu did not load");
      return false;
    }
  }
  return true;
}

bool Autoplay::InTutorial() const {
  framework::GameManager* gm = framework::GameManager::Instance();
  return engine_.activeScene() && engine_.activeScene()->name() == scenes::kTutorialScene && gm && !gm->IsLoading();
}

bool Autoplay::InMenu() const {
  framework::GameManager* gm = framework::GameManager::Instance();
  return engine_.activeScene() && engine_.activeScene()->name() == scenes::kMainMenuScene && gm && !gm->IsLoading();
}

bool Autoplay::StartFromMenu(LevelResult& result) {
  if (!engine_.RunUntil([&] { return InMenu(); }, kLoadFrames)) {
    engine::log::Error("autoplay: the level did not lead back to the main menu (scene " +
                       (engine_.activeScene() ? engine_.activeScene()->name() : std::string("none")) + ")");
    return false;
  }
  // The shop first (its popups may stand over the menu), then the weapons and the map; a new
  // player's guidance comes before both (it leads straight to the map's first level).
  if (shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu)) {
    ShopBot shop(engine_);
    const long long shopUntil = engine_.time().frameCount + kMenuFrames;
    while (!shop.Act() && InMenu() && engine_.time().frameCount <= shopUntil) engine_.Step();
    result.shop = shop.summary();
  }
  MenuBot bot(engine_);
  const long long until = engine_.time().frameCount + kMenuFrames;
  while (!bot.Act()) {
    if (engine_.time().frameCount > until || !InMenu()) {
      engine::log::Error("autoplay: no level could be started from the main menu (" + MenuState() + ")");
      return false;
    }
    engine_.Step();
  }
  // The start button has stored the card it starts (the challenge card: the card it replays).
  result.level = framework::CurrentLevelSaver::Load() + 1;
  for (const std::string& claim : bot.dailyClaims()) result.daily += (result.daily.empty() ? "" : ",") + claim;
  result.challenge = battle::ChallengeMod::IsChallengeLevel;
  if (menu::WeaponStateManager* weapons = menu::WeaponStateManager::Instance())
    if (menu::WeaponStore* w = weapons->EquippedWeapon(); w && w->WeaponStoreData()) {
      result.weapon = w->WeaponStoreData()->weaponName;
      result.weaponLevel = w->CurrentWeaponLevel() + 1;
    }
  auto inLevel = [&] {
    auto* m = battle_ui::InGameUIManager::Instance();
    return engine_.activeScene() && engine_.activeScene()->name().rfind("B_LevelScene_", 0) == 0 && m &&
           m->InGameUI() && m->Outcome() == battle_ui::LevelOutcome::Playing;
  };
  if (!engine_.RunUntil(inLevel, kLoadFrames)) {
    engine::log::Error("autoplay: the level of card " + std::to_string(result.level - 1) + " did not load");
    return false;
  }
  return true;
}

void Autoplay::Progress(const LevelResult& r, bool done) {
  if (!options_.progress) return;
  if (done) {
    std::fputs("\r\033[K", stdout);
    return;
  }
  // The display only: a few updates a second of wall time, whatever the game's speed.
  const auto now = std::chrono::steady_clock::now();
  if (now - lastProgress_ < std::chrono::milliseconds(100)) return;
  lastProgress_ = now;
  std::fprintf(stdout, "\r\033[Klevel %d  wave %d/%d  kills %d  coins %d  game %.0fs", r.level, r.wavesReached,
               r.waveTotal, r.kills, r.coins, r.gameSeconds);
  std::fflush(stdout);
}

bool Autoplay::PlayOne(LevelResult& result) {
  result = LevelResult{};
  if (!StartFromMenu(result)) return false;
  const int attempt = ++attempts_[result.level];
  return PlayLevel(result, LevelBot::AttemptSeed(options_.seed, result.level, attempt), false);
}

bool Autoplay::PlayTutorial(LevelResult& result) {
  result = LevelResult{};
  result.tutorial = true;
  auto inLevel = [&] {
    auto* m = battle_ui::InGameUIManager::Instance();
    return InTutorial() && m && m->InGameUI();
  };
  if (!engine_.RunUntil(inLevel, kLoadFrames)) {
    engine::log::Error("autoplay: the tutorial level did not load");
    return false;
  }
  return PlayLevel(result, options_.seed, true);
}

bool Autoplay::PlayLevel(LevelResult& result, std::uint64_t seed, bool tutorial) {
  LevelBot bot(engine_, seed);
  TutorialBot guide(engine_, seed);
  ChestBot chests(engine_, seed);
  double startedAt = -1, endedAt = -1;
  auto snapshot = [&] {
    result.kills = battle_ui::StatsUI::KillCount();
    result.coins = framework::GameEconomy::InGameMoney();
    result.skills = SlottedSkills();
    if (auto* spawner = battle::SpawnManager::Instance()) {
      result.waveTotal = spawner->WaveTotal();
      result.wavesReached = std::min(battle::SpawnManager::WaveCount() + 1, result.waveTotal);
    }
    const double now = endedAt >= 0 ? endedAt : engine_.time().time;
    result.gameSeconds = startedAt >= 0 ? now - startedAt : 0;
  };

  bool pressed = false;
  long long framesSinceLeft = 0;
  for (;;) {
    if (engine_.quitRequested()) return false;  // the window was closed
    auto* manager = battle_ui::InGameUIManager::Instance();
    battle_ui::InGameUI* screen = manager ? manager->InGameUI() : nullptr;
    if (!screen) return false;  // the level went away under us
    if (startedAt < 0 && screen->isStarted()) startedAt = engine_.time().time;
    const bool ended = manager->Outcome() != battle_ui::LevelOutcome::Playing;
    if (ended && endedAt < 0) endedAt = engine_.time().time;

    if (!ended) {
      // In the tutorial the guidance has the first say; the level bot plays the rest.
      if (!tutorial || !guide.Act()) bot.Act();
      if (startedAt >= 0 && engine_.time().time - startedAt > options_.maxGameSecondsPerLevel) {
        snapshot();
        Progress(result, true);
        return false;
      }
    } else if (!pressed) {
      snapshot();
      pressed = bot.LeaveThroughEndPanel();
      if (pressed) {
        result.finished = true;
        result.won = manager->Outcome() == battle_ui::LevelOutcome::Won;
      }
    } else if (screen->isTyringLoadScene()) {
      break;
    } else {
      chests.Act();  // a won level's chests, until the level is left
      if (++framesSinceLeft > kLeaveFrames) {
        engine::log::Error("autoplay: the level was not left after its end panel");
        Progress(result, true);
        return false;
      }
    }
    if (engine_.time().frameCount % 30 == 0) {
      if (!pressed) snapshot();
      Progress(result, false);
    }
    engine_.Step();
  }
  Progress(result, true);
  return true;
}

bool Autoplay::Run(const std::function<void(const LevelResult&)>& onLevel) {
  if (!Boot()) return false;
  if (InTutorial()) {
    LevelResult r;
    const bool ok = PlayTutorial(r);
    if (ok || r.gameSeconds > 0) onLevel(r);
    if (!ok) return engine_.quitRequested();
  }
  for (int i = 0; i < options_.levels; ++i) {
    LevelResult r;
    const bool ok = PlayOne(r);
    if (r.level > 0 && (ok || r.gameSeconds > 0)) onLevel(r);
    if (!ok) return engine_.quitRequested();  // a closed window is a clean end
  }
  return true;
}

int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::FILE* out) {
  Autoplay bot(engine, options);
  const bool ok = bot.Run([out](const LevelResult& r) {
    std::fprintf(out, "%s\n", FormatResult(r).c_str());
    std::fflush(out);
  });
  return ok ? 0 : 1;
}

}  // namespace bots
