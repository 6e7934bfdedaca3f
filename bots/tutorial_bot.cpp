/*
 * Follows the in-game tutorial by looking at the step that is playing and at the guiding hand,
 * then clicking what the step asks for. When the hand shows, Act draws a reaction delay into
 * pressAt_, waits for that frame, clicks, and clears pressAt_ so that the next request draws
 * again. Its return value decides whether the level bot has to wait.
 */
#include "bots/tutorial_bot.h"

#include "battle_ui/add_button.h"
#include "battle_ui/guidance/ftue_in_game_steps.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/merge_button.h"
#include "bots/bot_support.h"
#include "bots/guidance.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/flow/ftue_type.h"
#include "framework/ui/panel_manager.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/hand_cursor.h"

namespace bots {

using battle_ui::AddButton;
using battle_ui::ButtonHandler;
using battle_ui::FTUEInGameSequence;
using shared_ui::FTUEManager;
using shared_ui::FTUESequence;
using battle_ui::FTUESequenceClickAddButton;
using battle_ui::FTUESequenceClickMergeButton;
using battle_ui::FTUESequenceTapToTurn;
using shared_ui::HandCursor;
using battle_ui::InGameUI;
using battle_ui::InGameUIManager;
using battle_ui::MergeButton;

using shared_ui::FTUEManager;
using shared_ui::FTUESequence;
using shared_ui::FTUESequenceData;
using shared_ui::HandCursor;

namespace {

// Pressable, and the coins cover its price.
bool Lit(ButtonHandler* b) { return Pressable(b) && framework::GameEconomy::InGameMoney() >= b->CurrentPrice(); }

}  // namespace

// The same seed gives the same sequence of reaction delays, so a run can be repeated.
TutorialBot::TutorialBot(engine::Engine& engine, std::uint64_t seed)
    : engine_(engine), draws_(seed ^ 0x7E57F00DCAFEull) {}

bool TutorialBot::Act() {
  FTUEManager* m = FTUEManager::Instance();
  HandCursor* hand = m ? m->ftueHand.Get() : nullptr;
  FTUESequence* step = PlayingStep(framework::FTUEType::InGame);
  // The cast also yields null when no step is playing, so both cases drop any planned press and
  // hand control back.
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
  // A new step, or a cleared pressAt_, plans a press 20 to 49 frames ahead. At frame 100 a draw of
  // 47 gives 47 % 30 = 17, so the press is due at 137. The step pointer is only compared, never
  // followed.
  if (step != seenStep_ || pressAt_ < 0) {
    seenStep_ = step;
    pressAt_ = frame + kMinReaction + static_cast<long long>(draws_.Next() % kReactionSpread);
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
    // If the button is not ready or the coins fall short, pressAt_ stays in the past and the click
    // is tried again every frame without a new delay.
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

}  // namespace bots
