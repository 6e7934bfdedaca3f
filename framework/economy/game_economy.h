#pragma once
// Every currency but tickets: gems (stored "PlayerMoney", never below 0 through Adjust),
// the current level's coins (memory only), the income multiplier applied to coin pickups,
// and the piggy bank's gems (stored "PiggyEarnedAmount").
//
// Event order: AdjustPlayerMoney stores, then raises OnPlayerMoneyUpdate; SetInGameMoney
// assigns, then raises OnInGameMoneyUpdate. The clamp at 0 is only in the Adjust operations.
#include "engine/core/event.h"

namespace framework {

class GameEconomy {
 public:
  static constexpr const char* PlayerMoneyKey = "PlayerMoney";
  static constexpr const char* PiggyEarnedAmountKey = "PiggyEarnedAmount";

  static engine::Event<> OnPlayerMoneyUpdate;
  static engine::Event<> OnInGameMoneyUpdate;
  static float IncomeIncreaseValue;  // 0.2: multiplier step per income upgrade
  static float IncomeValue;          // 1.0: the current income multiplier, never stored

  // Stored gems. Only the gem counter display changes them, through AdjustPlayerMoney. A
  // negative stored count is said once and read as 0 (the entry is kept until gems change).
  static int PlayerMoney();
  static void AdjustPlayerMoney(int amount);

  // The level's coins (a level's start sets them to 0). The setter does not clamp.
  static int InGameMoney();
  static void SetInGameMoney(int value);
  // With isInGame true: the level's coins change by amount, not below 0. With false: the
  // stored gems, as AdjustPlayerMoney(amount) (the game calls it with true only).
  static void AdjustPlayerMoney(int amount, bool isInGame);

  static bool HasPlayerEnoughMoney(int amount);
  static bool HasPlayerEnoughMoney(int amount, bool isInGame);

  // IncomeValue = IncomeIncreaseValue * currentIndex + 1.
  static void UpgradeIncome(int currentIndex);

  // The bank holds a share of a battle or two of gems (it opens itself once full, and is
  // broken or emptied there), so an amount past this was never collected: it is said once
  // and read as 0, as a negative one is.
  static constexpr int PiggyEarnedAmountMost = 100'000'000;
  static int PiggyEarnedAmount();
  static void SetPiggyEarnedAmount(int value);

 private:
  static int _inGameMoney;
};

}  // namespace framework
