#include "battle_ui/level_bot.h"

#include <string>

#include "battle/patrol_manager.h"
#include "battle_ui/add_button.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/income_button.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/panels/fail_ui.h"
#include "battle_ui/panels/success_ui.h"
#include "engine/core/engine.h"
#include "engine/ui/input.h"
#include "framework/game_economy.h"
#include "framework/ticket_manager.h"
#include "framework/panel_manager.h"

namespace battle_ui {

namespace {

engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (auto& c : root.children())
    if (engine::GameObject* g = FindDeep(*c, name)) return g;
  return nullptr;
}

// Pressable as a player sees it: shown and lit.
bool Pressable(ButtonHandler* b) {
  return b && b->gameObject().activeInHierarchy() && b->B() && b->B()->IsInteractable();
}

std::uint64_t SplitMix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

LevelBot::LevelBot(engine::Engine& engine, std::uint64_t seed)
    : engine_(engine), rng_(seed ^ 0xA5A5A5A5DEADBEEFull), offers_(engine, seed) {}

void LevelBot::Act() {
  InGameUIManager* manager = InGameUIManager::Instance();
  InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  if (!screen || manager->Outcome() != LevelOutcome::Playing) return;
  engine::ui::Input& input = engine::ui::Input::Of(engine_);
  const long long frame = engine_.time().frameCount;

  if (!screen->isStarted()) {
    // A person cannot tap in the frames the scene is being set up: objects the patrol makes
    // at its start start a frame later and listen for the level start from then on.
    if (screenSeenFrame_ < 0) screenSeenFrame_ = frame;
    if (frame - screenSeenFrame_ < kSettleFrames) return;
    if (engine::GameObject* start = FindDeep(manager->gameObject(), kTapToStartName))
      if (start->activeInHierarchy()) input.ClickObject(*start);
    return;
  }
  if (offers_.Act()) return;
  if (framework::PanelManager::CurrentPanel()) return;  // a popup holds the game

  if (frame - lastBuyFrame_ >= kBuyPause && frame % kDecideEvery == 0) {
    AddButton* add = screen->AddButton();
    IncomeButton* income = screen->IncomeButton();
    MergeButton* merge = screen->MergeButton();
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
    if (pick && input.ClickObject(pick->gameObject())) {
      lastBuyFrame_ = frame;
      ++purchases_;
      return;
    }
  }
  if (frame >= nextTapFrame_) {
    input.Click({engine_.screenWidth / 2.f, engine_.screenHeight / 2.f});
    ++taps_;
    nextTapFrame_ = frame + 40 + static_cast<long long>(SplitMix(rng_) % 80);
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
  engine::GameObject* button = FindDeep(panel->gameObject(), won ? (rewarded ? kSuccessRwGemName : kSuccessGemName)
                                                                 : (rewarded ? kFailRwGemName : kFailGemName));
  return button && engine::ui::Input::Of(engine_).ClickObject(*button);
}

}  // namespace battle_ui
