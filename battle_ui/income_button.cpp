/*
 * Sells income upgrades for the level's coins and shows the resulting multiplier. A click moves
 * the price and multiplier on first, then takes the coins.
 */
#include "battle_ui/income_button.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/player.h"
#include "battle/tent.h"
#include "framework/economy/game_economy.h"

namespace battle_ui {

using framework::GameEconomy;

std::string IncomeButton::MultiplierText(float value) {
  char buf[32];
  // Rounding in double absorbs float error: 1.4f times 100 is just under or over 140, rounds to
  // 140 and prints "1.40", trimmed to "1.4". For 2 the zeros go, then the dot, giving "X 2".
  std::snprintf(buf, sizeof buf, "%.2f", std::round(static_cast<double>(value) * 100.0) / 100.0);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return "X " + s;
}

void IncomeButton::Start() {
  if (battle::Player* player = battle::Player::Instance()) _tent = player->tent;
  IncrementalButtonBase::Start();
  if (levelText) levelText->SetText(MultiplierText(GameEconomy::IncomeValue));
  ButtonState();
}

void IncomeButton::ButtonState() {
  SetPriceText();
  if (GameEconomy::InGameMoney() >= CurrentPrice()) DisableOverlay();
  else EnableOverlay();
}

void IncomeButton::UpdatePrice() {
  IncrementalButtonBase::UpdatePrice();
  // Must follow the base call, which raises the index: the first purchase moves it from 1 to 2, so
  // the multiplier becomes 0.2 x 2 + 1 = 1.4.
  GameEconomy::UpgradeIncome(CurrentIndex());
}

void IncomeButton::ClickFunc() {
  ButtonHandler::ClickFunc();
  // Coins equal to the price are enough, as in ButtonState.
  if (GameEconomy::InGameMoney() < CurrentPrice()) return;
  // The new price first: the coin change below recomputes the look against it, so the button
  // does not stay lit for a price it no longer asks.
  const int price = CurrentPrice();
  UpdatePrice();
  GameEconomy::AdjustPlayerMoney(-price, true);
  if (battle::Tent* tent = _tent.Get()) tent->UpgradeAnimation();
  if (levelText) levelText->SetText(MultiplierText(GameEconomy::IncomeValue));
}

void IncomeButton::EnableOverlay() { CompletePunchAndDisable(kPunchId); }

void IncomeButton::DisableOverlay() { PunchAndEnable(kPunchId); }

}  // namespace battle_ui
