#include "bots/tutorial_bot.h"

#include "battle_ui/add_button.h"
#include "battle_ui/guidance/ftue_in_game_steps.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/merge_button.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/ui/panel_manager.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace battle_ui {

using shared_ui::FTUEManager;
using shared_ui::FTUESequence;
using shared_ui::FTUESequenceData;
using shared_ui::HandCursor;

namespace {

std::uint64_t SplitMix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool Lit(ButtonHandler* b) {
  return b && b->gameObject().activeInHierarchy() && b->B() && b->B()->IsInteractable() &&
         framework::GameEconomy::InGameMoney() >= b->CurrentPrice();
}

}  // namespace

TutorialBot::TutorialBot(engine::Engine& engine, std::uint64_t seed) : engine_(engine), rng_(seed ^ 0x7E57F00DCAFEull) {}

FTUESequence* TutorialBot::PlayingStep() const {
  FTUEManager* m = FTUEManager::Instance();
  FTUESequenceData* track = m ? m->GetFTUESequenceData(framework::FTUEType::InGame) : nullptr;
  if (!track) return nullptr;
  for (auto& ref : track->ftueSequences)
    if (FTUESequence* s = ref.Get(); s && s->gameObject().activeInHierarchy() && s->IsGuiding()) return s;
  return nullptr;
}

bool TutorialBot::Act() {
  FTUEManager* m = FTUEManager::Instance();
  HandCursor* hand = m ? m->ftueHand.Get() : nullptr;
  FTUESequence* step = PlayingStep();
  if (!dynamic_cast<FTUEInGameSequence*>(step)) {
    pressAt_ = -1;
    return false;
  }
  // A popup (a level-up offer) is answered as in any level.
  if (framework::PanelManager::CurrentPanel()) return false;
  if (!hand || !hand->gameObject().activeInHierarchy()) {
    pressAt_ = -1;
    return true;  // watching the guidance: no taps of its own while the patrol runs its round
  }
  const long long frame = engine_.time().frameCount;
  if (step != seenStep_ || pressAt_ < 0) {
    seenStep_ = step;
    pressAt_ = frame + kMinReaction + static_cast<long long>(SplitMix(rng_) % kReactionSpread);
  }
  if (frame < pressAt_) return true;

  InGameUIManager* manager = InGameUIManager::Instance();
  InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  engine::ui::Input& input = engine::ui::Input::Of(engine_);
  bool pressed = false;
  if (dynamic_cast<FTUESequenceTapToTurn*>(step)) {
    input.Click({engine_.screenWidth / 2.f, engine_.screenHeight / 2.f});
    pressed = true;
  } else if (dynamic_cast<FTUESequenceClickAddButton*>(step)) {
    AddButton* add = screen ? screen->AddButton() : nullptr;
    if (Lit(add)) pressed = input.ClickObject(add->gameObject());
  } else if (dynamic_cast<FTUESequenceClickMergeButton*>(step)) {
    MergeButton* merge = screen ? screen->MergeButton() : nullptr;
    if (Lit(merge)) pressed = input.ClickObject(merge->gameObject());
  } else {
    return false;  // a step that asks nothing of the level screen
  }
  if (pressed) {
    ++presses_;
    pressAt_ = -1;  // the next ask gets its own reaction time
  }
  return true;
}

}  // namespace battle_ui
