#pragma once
// Base price and price step of a coin-priced button: purchase k of a level costs
// BasePrice + IncreaseAmount * k * (k + 1) / 2.
namespace battle_ui {

struct IncrementalStat {
  int BasePrice = 50;
  int IncreaseAmount = 50;

  // The price of purchase k of a level (k from 0).
  int PriceOf(int k) const { return BasePrice + IncreaseAmount * k * (k + 1) / 2; }
};

}  // namespace battle_ui
