#include "framework/economy/game_economy.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "framework/core/helper.h"

namespace framework {
namespace {

engine::Settings& Store() { return engine::Engine::Current().settings(); }

// A sum that would leave the int range stops at its edge rather than wrapping.
int SaturatingAdd(int a, int b) {
  std::int64_t s = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(s, INT_MIN, INT_MAX));
}

}  // namespace

engine::Event<> GameEconomy::OnPlayerMoneyUpdate;
engine::Event<> GameEconomy::OnInGameMoneyUpdate;
float GameEconomy::IncomeIncreaseValue = 0.2f;
float GameEconomy::IncomeValue = 1.0f;
int GameEconomy::_inGameMoney = 0;

ENGINE_STATIC_RESET([] {
  GameEconomy::OnPlayerMoneyUpdate.Clear();
  GameEconomy::OnInGameMoneyUpdate.Clear();
  GameEconomy::IncomeIncreaseValue = 0.2f;
  GameEconomy::IncomeValue = 1.0f;
  GameEconomy::SetInGameMoney(0);
});

int GameEconomy::PlayerMoney() { return Store().GetInt(PlayerMoneyKey, 0); }

void GameEconomy::AdjustPlayerMoney(int amount) {
  int value = std::max(0, SaturatingAdd(PlayerMoney(), amount));
  Store().SetInt(PlayerMoneyKey, value);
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

void GameEconomy::UpgradeIncome(int currentIndex) {
  IncomeValue = IncomeIncreaseValue * static_cast<float>(currentIndex) + 1.0f;
}

int GameEconomy::PiggyEarnedAmount() { return Store().GetInt(PiggyEarnedAmountKey, 0); }

void GameEconomy::SetPiggyEarnedAmount(int value) {
  Helper::Log("-----> PiggyEarnedAmount Set : ", value);
  Store().SetInt(PiggyEarnedAmountKey, value);
}

}  // namespace framework
