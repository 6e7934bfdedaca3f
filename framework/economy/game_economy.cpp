/*
 * Keeps gems and the piggy bank in the engine's settings, and level coins and the income
 * multiplier in static memory. Reads of stored values go through a range check, and adjustments
 * saturate at the integer limits before being clamped at 0. Balance changes raise an event after
 * the new value is in place, so handlers can read it.
 */
#include "framework/economy/game_economy.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "framework/core/helper.h"
#include "framework/saving/stored_values.h"

namespace framework {
namespace {

engine::Settings& Store() { return engine::Engine::Current().settings(); }

}  // namespace

engine::Event<> GameEconomy::OnPlayerMoneyUpdate;
engine::Event<> GameEconomy::OnInGameMoneyUpdate;
float GameEconomy::IncomeIncreaseValue = 0.2f;
float GameEconomy::IncomeValue = 1.0f;
int GameEconomy::_inGameMoney = 0;

// The events are cleared first, so the raise inside SetInGameMoney(0) reaches no old subscriber.
ENGINE_STATIC_RESET([] {
  GameEconomy::OnPlayerMoneyUpdate.Clear();
  GameEconomy::OnInGameMoneyUpdate.Clear();
  GameEconomy::IncomeIncreaseValue = 0.2f;
  GameEconomy::IncomeValue = 1.0f;
  GameEconomy::SetInGameMoney(0);
});

int GameEconomy::PlayerMoney() { return LoadStoredInt(PlayerMoneyKey, 0, 0, INT_MAX, "gem count"); }

// Taking 80 from 50 leaves 0 and reports nothing, so callers check the balance before spending.
void GameEconomy::AdjustPlayerMoney(int amount) {
  // A change of nothing writes nothing: a stored entry read as the default (a text, a negative
  // count) is replaced only when gems really change.
  if (amount != 0) Store().SetInt(PlayerMoneyKey, std::max(0, SaturatingAdd(PlayerMoney(), amount)));
  OnPlayerMoneyUpdate.Raise();
}

int GameEconomy::InGameMoney() { return _inGameMoney; }

void GameEconomy::SetInGameMoney(int value) {
  _inGameMoney = value;
  OnInGameMoneyUpdate.Raise();
}

void GameEconomy::AdjustPlayerMoney(int amount, bool isInGame) {
  if (!isInGame) {
    AdjustPlayerMoney(amount);
    return;
  }
  SetInGameMoney(std::max(0, SaturatingAdd(_inGameMoney, amount)));
}

bool GameEconomy::HasPlayerEnoughMoney(int amount) { return PlayerMoney() >= amount; }

bool GameEconomy::HasPlayerEnoughMoney(int amount, bool isInGame) {
  return isInGame ? _inGameMoney >= amount : PlayerMoney() >= amount;
}

// Computed from the index, not accumulated: index 3 gives 0.2 * 3 + 1 = 1.6 however often it is
// called.
void GameEconomy::UpgradeIncome(int currentIndex) {
  IncomeValue = IncomeIncreaseValue * static_cast<float>(currentIndex) + 1.0f;
}

int GameEconomy::PiggyEarnedAmount() {
  return LoadStoredInt(PiggyEarnedAmountKey, 0, 0, PiggyEarnedAmountMost, "piggy bank gem count");
}

// Stores the value unchecked and raises no event; one outside the range is read back as 0.
void GameEconomy::SetPiggyEarnedAmount(int value) {
  Helper::Log("-----> PiggyEarnedAmount Set : ", value);
  Store().SetInt(PiggyEarnedAmountKey, value);
}

}  // namespace framework
