#include "bots/level_bot.h"

#include <array>
#include <cmath>
#include <cstring>

#include "battle/base_enemy.h"
#include "battle/dolly_manager.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/spawn_manager.h"
#include "battle_ui/add_button.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/income_button.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/panels/fail_ui.h"
#include "battle_ui/panels/success_ui.h"
#include "bots/bot_support.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"

namespace bots {

using battle_ui::AddButton;
using battle_ui::ButtonHandler;
using shared_ui::GamePanel;
using battle_ui::IncomeButton;
using battle_ui::InGameUI;
using battle_ui::InGameUIManager;
using battle_ui::LevelOutcome;
using battle_ui::MergeButton;

using shared_ui::GamePanel;

namespace {

// Enemies farther than this from the camp centre are not a threat yet (metres).
constexpr float kThreatRadius = 20;
// A fence under attack weighs this much more than an enemy just arriving.
constexpr float kOnFenceWeight = 4;
constexpr float kBossWeight = 3;
constexpr int kThreatBins = 24;
// Enemies farther ahead than this are worth a speed-up (path lengths).
constexpr float kFarAhead = 0.15f;

float Wrap01(float v) {
  v = std::fmod(v, 1.f);
  return v < 0 ? v + 1 : v;
}

int BinOf(float u) { return static_cast<int>(u * kThreatBins) % kThreatBins; }

// The bin of a point's place on the path. A bin is wide against the unrefined search's range:
// when that range lies in one bin, the refinement could not move the answer out of it.
// `sample`: where the search for this enemy ended last time.
int ThreatBin(engine::Vector3 p, std::size_t& sample) {
  float lo = 0, hi = 0;
  if (battle::PatrolMovement::NormalizedDistanceOnPathRange(p, lo, hi, &sample) && BinOf(lo) == BinOf(hi))
    return BinOf(lo);
  return BinOf(Wrap01(battle::PatrolMovement::GetNormalizedDistanceOnPath(p)));
}

}  // namespace

LevelBot::LevelBot(engine::Engine& engine, std::uint64_t seed)
    : engine_(engine),
      draws_(seed ^ 0xA5A5A5A5DEADBEEFull),
      offers_(engine, seed),
      tapToStart_(battle_ui::kTapToStartName),
      successGem_(battle_ui::kSuccessGemName),
      successRwGem_(battle_ui::kSuccessRwGemName),
      failGem_(battle_ui::kFailGemName),
      failRwGem_(battle_ui::kFailRwGemName) {
  // A player's own habit: how far the patrol's tail runs past the enemies before a turn.
  sweepMargin_ = 0.03f + static_cast<float>(draws_.Next() % 5) * 0.01f;
}

std::uint64_t LevelBot::AttemptSeed(std::uint64_t runSeed, int level, int attempt) {
  std::uint64_t s = runSeed;
  SplitMix(s);
  s ^= static_cast<std::uint64_t>(level) * 0xC2B2AE3D27D4EB4Full;
  SplitMix(s);
  s ^= static_cast<std::uint64_t>(attempt) * 0x165667B19E3779F9ull;
  return SplitMix(s);
}

void LevelBot::Act() {
  InGameUIManager* manager = InGameUIManager::Instance();
  InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  if (!screen || manager->Outcome() != LevelOutcome::Playing) return;
  const long long frame = engine_.time().frameCount;

  if (!screen->isStarted()) {
    StartLevel(manager->gameObject(), frame);
    return;
  }
  // One step per feature of the screen, in order; a press ends the look.
  if (offers_.Act()) return;
  if (framework::PanelManager::CurrentPanel()) return;  // a popup holds the game
  if (Buy(*screen, frame)) return;
  Steer(frame);
}

bool LevelBot::StartLevel(engine::GameObject& screenRoot, long long frame) {
  // A person cannot tap in the frames the scene is being set up: objects the patrol makes
  // at its start start a frame later and listen for the level start from then on.
  if (screenSeenFrame_ < 0) screenSeenFrame_ = frame;
  if (frame - screenSeenFrame_ < kSettleFrames) return false;
  engine::GameObject* start = tapToStart_.Below(screenRoot);
  return start && start->activeInHierarchy() && engine::ui::Input::Of(engine_).ClickObject(*start);
}

bool LevelBot::Buy(InGameUI& screen, long long frame) {
  if (frame - lastBuyFrame_ < kBuyPause || frame % kDecideEvery != 0) return false;
  AddButton* add = screen.AddButton();
  IncomeButton* income = screen.IncomeButton();
  MergeButton* merge = screen.MergeButton();
  battle::PatrolManager* patrol = battle::PatrolManager::Instance();
  const bool patrolFull = patrol && !patrol->CanAdd();
  ButtonHandler* pick = nullptr;
  // Merges first (they free room), then fellows; income once the patrol is full or the
  // coins are well ahead of the next fellow.
  if (Pressable(merge)) pick = merge;
  else if (Pressable(add)) pick = add;
  else if (Pressable(income) &&
           (patrolFull || (add && framework::GameEconomy::InGameMoney() >= 2 * add->CurrentPrice())))
    pick = income;
  if (!pick || !engine::ui::Input::Of(engine_).ClickObject(pick->gameObject())) return false;
  lastBuyFrame_ = frame;
  ++purchases_;
  return true;
}

void LevelBot::Tap() {
  engine::ui::Input::Of(engine_).Click({engine_.screenWidth / 2.f, engine_.screenHeight / 2.f});
  ++taps_;
}

bool LevelBot::ThreatPosition(float& at) const {
  battle::SpawnManager* spawner = battle::SpawnManager::Instance();
  if (!spawner) return false;
  std::array<float, kThreatBins> bins{};
  bool any = false;
  const engine::Vector3 centre = spawner->tentTarget ? spawner->tentTarget->transform().position() : engine::Vector3{};
  battle::DollyManager* dolly = battle::DollyManager::Instance();
  const engine::SmoothPath* path = dolly ? dolly->dollyPath.Get() : nullptr;
  const PathKey key = path ? PathKey{path, path->key(), battle::PatrolMovement::DollyWaypointLength} : PathKey{};
  if (!(key == lookPath_)) {
    for (auto& [id, look] : looks_) look.bin = -1;
    lookPath_ = key;
  }
  auto weigh = [&](const battle::BaseEnemy& enemy, float factor) {
    if (enemy.IsDead() || enemy.IsDestroyed()) return;
    const engine::Vector3 p = enemy.transform().position();
    const float distance = engine::Vector3::Distance({p.x, 0, p.z}, {centre.x, 0, centre.z});
    if (distance > kThreatRadius) return;
    float w = 1 - distance / kThreatRadius;
    if (enemy.OnTheFence()) w += kOnFenceWeight;
    w *= factor;
    EnemyLook& look = looks_[enemy.InstanceId()];
    if (look.bin < 0 || std::memcmp(&look.at, &p, sizeof(p)) != 0) {
      look.bin = ThreatBin(p, look.sample);
      look.at = p;
    }
    const int b = look.bin;
    bins[static_cast<std::size_t>(b)] += w;
    bins[static_cast<std::size_t>((b + 1) % kThreatBins)] += w / 2;
    bins[static_cast<std::size_t>((b + kThreatBins - 1) % kThreatBins)] += w / 2;
    any = true;
  };
  for (const auto& e : spawner->EnemyList)
    if (const battle::BaseEnemy* enemy = e.Get()) weigh(*enemy, 1);
  for (const auto& e : spawner->BossEnemyList)
    if (const battle::BaseEnemy* enemy = e.Get()) weigh(*enemy, kBossWeight);
  if (!any) return false;
  int best = 0;
  for (int b = 1; b < kThreatBins; ++b)
    if (bins[static_cast<std::size_t>(b)] > bins[static_cast<std::size_t>(best)]) best = b;
  at = (static_cast<float>(best) + 0.5f) / kThreatBins;
  return true;
}

void LevelBot::Steer(long long frame) {
  if (secondTapFrame_ >= 0) {
    if (frame >= secondTapFrame_) {
      Tap();
      secondTapFrame_ = -1;
    }
    return;
  }
  // The direction as a player sees it: which way the hero has been moving.
  const float p = battle::PatrolMovement::PlayerPathPosition;
  if (lastPathPosition_ >= 0) {
    const float moved = Wrap01(p - lastPathPosition_);
    if (moved > 1e-5f && moved < 0.5f) direction_ = 1;
    else if (moved >= 0.5f && moved < 1 - 1e-5f) direction_ = -1;
  }
  lastPathPosition_ = p;
  if (frame < nextLookFrame_) return;
  nextLookFrame_ = frame + kSteerEvery + static_cast<long long>(draws_.Next() % 4);
  if (direction_ == 0) return;

  battle::PatrolManager* patrol = battle::PatrolManager::Instance();
  battle::PatrolMovement* movement = patrol ? patrol->patrolMovement.Get() : nullptr;
  battle::DollyManager* dolly = battle::DollyManager::Instance();
  float target = 0;
  if (!movement || !dolly || !ThreatPosition(target)) return;

  const float ahead = Wrap01(direction_ > 0 ? target - p : p - target);
  const int carts = static_cast<int>(dolly->DollyCarts().size());
  const float span = movement->PathInterval * static_cast<float>(carts > 1 ? carts - 1 : 0);
  if (ahead > 0.5f) {
    // Behind the hero: the rest of the patrol still sweeps it until its tail is past.
    if (1 - ahead > span + sweepMargin_ && frame - lastTurnFrame_ >= kMinTurnGap) {
      Tap();
      lastTurnFrame_ = frame;
    }
  } else if (ahead > kFarAhead && movement->speedIndicator < 0.5f) {
    Tap();  // two taps keep the direction and add speed
    secondTapFrame_ = frame + kDoubleTapGap;
  }
}

bool LevelBot::LeaveThroughEndPanel() {
  InGameUIManager* manager = InGameUIManager::Instance();
  InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  if (!screen || manager->Outcome() == LevelOutcome::Playing) return false;
  const bool won = manager->Outcome() == LevelOutcome::Won;
  GamePanel* panel = won ? static_cast<GamePanel*>(screen->successPanel()) : static_cast<GamePanel*>(screen->failPanel());
  const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();
  if (!panel || !current || current->Panel.Get() != panel || !panel->CanClick()) return false;
  // More gems for a ticket in hand; a video could fail and leave the panel waiting.
  const bool rewarded = framework::TicketManager::HasTicket();
  KeptByName& kept = won ? (rewarded ? successRwGem_ : successGem_) : (rewarded ? failRwGem_ : failGem_);
  engine::GameObject* button = kept.Below(panel->gameObject());
  return button && engine::ui::Input::Of(engine_).ClickObject(*button);
}

}  // namespace bots
