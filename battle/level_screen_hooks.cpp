/*
 * Finds the level screen's components by interface with a fresh scene search on each call, so no
 * pointer to them is kept here. RequestLevelSuccess checks the player's state ahead of the screen
 * lookup. The one value kept between calls is the piggy bank pointer, which is static.
 */
#include "battle/level_screen_hooks.h"

#include "battle/player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace battle {

namespace {
// Not reset with the engine: see IPiggyBankEarning.
IPiggyBankEarning* g_piggyBankEarning = nullptr;
}  // namespace

IPiggyBankEarning* IPiggyBankEarning::Connected() { return g_piggyBankEarning; }
// Replaces any earlier connection without taking ownership; pass null before the connected object
// is destroyed.
void IPiggyBankEarning::Connect(IPiggyBankEarning* earning) { g_piggyBankEarning = earning; }

bool RequestLevelSuccess(engine::Engine& engine, float successPanelDelay) {
  // Without a Player the request goes on to the screen.
  if (Player* player = Player::Instance(); player && player->HasDecidedDeath()) {
    engine::log::Info("level: the player has already lost; no success");
    return false;
  }
  ILevelScreen* screen = FindLevelScreen(engine);
  if (!screen) return false;
  screen->SuccessGame(successPanelDelay);
  // True means only that SuccessGame was called, not that the screen accepted it.
  return true;
}

ILevelScreen* FindLevelScreen(engine::Engine& engine) { return engine.FindObjectOfType<ILevelScreen>(); }
ILevelStartSource* FindLevelStartSource(engine::Engine& engine) { return engine.FindObjectOfType<ILevelStartSource>(); }
// The revive popup waits inactive until its offer opens.
IReviveOffer* FindReviveOffer(engine::Engine& engine) { return engine.FindObjectOfType<IReviveOffer>(true); }
IHealthBar* FindHealthBar(engine::Engine& engine) { return engine.FindObjectOfType<IHealthBar>(); }
ISkillBar* FindSkillBar(engine::Engine& engine) { return engine.FindObjectOfType<ISkillBar>(); }
IMergeButton* FindMergeButton(engine::Engine& engine) { return engine.FindObjectOfType<IMergeButton>(); }
ILevelUpSkills* FindLevelUpSkills(engine::Engine& engine) { return engine.FindObjectOfType<ILevelUpSkills>(true); }

}  // namespace battle
