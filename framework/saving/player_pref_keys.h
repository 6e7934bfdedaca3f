#pragma once
// The framework's stored progress integers. Every getter reads the settings store at the
// call and every setter writes it at once (after the console line
// "-----> <key> Set : " and the value).
#include <string>

#include "framework/flow/ftue_type.h"

namespace framework {

class PlayerPrefKeys {
 public:
  static constexpr const char* ReachedLevelKey = "ReachedLevel";
  static constexpr const char* CurrentLevelKey = "CurrentLevel";
  static constexpr const char* MergeButtonLevelKey = "MergeButtonLevel";
  static constexpr const char* AddButtonLevelKey = "AddButtonLevel";
  static constexpr const char* CurrentLeagueKey = "CurrentLeague";
  static constexpr const char* CurrentChallengeLevelIndexKey = "CurrentChallengeLevelIndex";
  static constexpr const char* CurrentFTUESequenceKey = "CurrentFTUESequence_{0}";
  static constexpr const char* PromptShownCountKey = "prompt_shown_count_";

  // The highest level unlocked in the level list (default 1).
  static int ReachedLevel();
  static void SetReachedLevel(int value);
  // Drives the scene choice and the level label (default 0). Not the map's played level,
  // which CurrentLevelSaver keeps under its own key.
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  static int MergeButtonLevel();
  static void SetMergeButtonLevel(int value);
  static int AddButtonLevel();
  static void SetAddButtonLevel(int value);
  static int CurrentLeague();
  static void SetCurrentLeague(int value);
  static int CurrentChallengeLevelIndex();
  static void SetCurrentChallengeLevelIndex(int value);

  // "CurrentFTUESequence_MainMenu" / "CurrentFTUESequence_InGame" (default 0).
  static std::string FTUESequenceKey(FTUEType type);
  static int GetCurrentFTUESequence(FTUEType type);
  static void SetCurrentFTUESequence(FTUEType type, int value);
  // "FTUE_Finished_MainMenu" / "FTUE_Finished_InGame": 1 once the guidance runner has seen the
  // track end. Read where no runner holds the track (false without a running engine).
  static std::string FTUEFinishedKey(FTUEType type);
  static bool IsFTUEFinished(FTUEType type);

  static int GetPromptShownCount(const std::string& promptID);
  static void IncreasePromptShownCount(const std::string& promptID);
};

}  // namespace framework
