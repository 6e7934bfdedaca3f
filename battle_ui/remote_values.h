#pragma once
// The remote values the battle interface reads (the coin-priced buttons, the level end, the
// revive health, the interstitial switches), held for the run. Start values until the remote
// reader is enabled; the interface's remote keys (battle_ui/remote_keys.h) write them.
#include "battle_ui/add_incremental_stat.h"
#include "battle_ui/end_game_remote_values.h"
#include "battle_ui/income_incremental_stat.h"
#include "battle_ui/merge_incremental_stat.h"

namespace battle_ui {

class RemoteValues {
 public:
  static const battle_ui::MergeIncrementalStat& MergeIncrementalStat();
  static const battle_ui::AddIncrementalStat& AddIncrementalStat();
  static const battle_ui::IncomeIncrementalStat& IncomeIncrementalStat();
  static void SetMergeIncrementalStat(const battle_ui::MergeIncrementalStat& v);
  static void SetAddIncrementalStat(const battle_ui::AddIncrementalStat& v);
  static void SetIncomeIncrementalStat(const battle_ui::IncomeIncrementalStat& v);
  static float RwAddButtonDuration();
  static float RwMergeButtonDuration();
  static void SetRwAddButtonDuration(float seconds);
  static void SetRwMergeButtonDuration(float seconds);

  static const battle_ui::EndGameRemoteValues& EndGameRemoteValues();
  static void SetEndGameRemoteValues(const battle_ui::EndGameRemoteValues& v);

  static float ReviveHealth();  // percent of full health
  static bool InterShownAfterSkillChoice();
  static bool InterShownAfterRevive();
  static void SetReviveHealth(float percent);
  static void SetInterShownAfterSkillChoice(bool v);
  static void SetInterShownAfterRevive(bool v);
};

}  // namespace battle_ui
