/*
 * Maps the named progress values onto integer entries of the settings store. The plain counters go
 * through Get and Set, and Set also logs. The guidance and prompt values build their key from a
 * track or a prompt ID and use the store directly, so each decides for itself whether a write is
 * logged.
 */
#include "framework/saving/player_pref_keys.h"

#include "engine/core/engine.h"
#include "engine/storage/settings.h"
#include "framework/core/helper.h"
#include "framework/saving/stored_values.h"

namespace framework {
namespace {

engine::Settings& Store() { return engine::Engine::Current().settings(); }

int Get(const char* key, int def) { return Store().GetInt(key, def); }

void Set(const char* key, int value) {
  // The text ends in a blank and the logged line shows another before the value, so 7 appears as
  // "Set :  7".
  Helper::Log(std::string("-----> ") + key + " Set : ", value);
  Store().SetInt(key, value);
}

}  // namespace

// The default belongs to the getter: the reached level and both button levels start at 1, while
// the scene level, league and challenge index start at 0.
int PlayerPrefKeys::ReachedLevel() { return Get(ReachedLevelKey, 1); }
void PlayerPrefKeys::SetReachedLevel(int value) { Set(ReachedLevelKey, value); }
int PlayerPrefKeys::CurrentLevel() { return Get(CurrentLevelKey, 0); }
void PlayerPrefKeys::SetCurrentLevel(int value) { Set(CurrentLevelKey, value); }
int PlayerPrefKeys::MergeButtonLevel() { return Get(MergeButtonLevelKey, 1); }
void PlayerPrefKeys::SetMergeButtonLevel(int value) { Set(MergeButtonLevelKey, value); }
int PlayerPrefKeys::AddButtonLevel() { return Get(AddButtonLevelKey, 1); }
void PlayerPrefKeys::SetAddButtonLevel(int value) { Set(AddButtonLevelKey, value); }
int PlayerPrefKeys::CurrentLeague() { return Get(CurrentLeagueKey, 0); }
void PlayerPrefKeys::SetCurrentLeague(int value) { Set(CurrentLeagueKey, value); }
int PlayerPrefKeys::CurrentChallengeLevelIndex() { return Get(CurrentChallengeLevelIndexKey, 0); }
void PlayerPrefKeys::SetCurrentChallengeLevelIndex(int value) { Set(CurrentChallengeLevelIndexKey, value); }

std::string PlayerPrefKeys::FTUESequenceKey(FTUEType type) { return "CurrentFTUESequence_" + ToString(type); }

int PlayerPrefKeys::GetCurrentFTUESequence(FTUEType type) { return Store().GetInt(FTUESequenceKey(type), 0); }

void PlayerPrefKeys::SetCurrentFTUESequence(FTUEType type, int value) {
  // The line names no track.
  Helper::Log("-----> CurrentFTUESequence Set : ", value);
  // Written past Set, which would log the full key and so name the track.
  Store().SetInt(FTUESequenceKey(type), value);
}

std::string PlayerPrefKeys::FTUEFinishedKey(FTUEType type) { return "FTUE_Finished_" + ToString(type); }

bool PlayerPrefKeys::IsFTUEFinished(FTUEType type) {
  // HasCurrent is tested first because Store needs a running engine; the short circuit keeps it
  // from being reached without one. Any nonzero entry counts as finished.
  return engine::Engine::HasCurrent() && Store().GetInt(FTUEFinishedKey(type), 0) != 0;
}

int PlayerPrefKeys::GetPromptShownCount(const std::string& promptID) {
  return Store().GetInt(PromptShownCountKey + promptID, 0);
}

void PlayerPrefKeys::IncreasePromptShownCount(const std::string& promptID) {
  // A missing entry reads as 0, so the first call stores 1; at INT_MAX the count stays put.
  Store().SetInt(PromptShownCountKey + promptID, SaturatingAdd(GetPromptShownCount(promptID), 1));
}

}  // namespace framework
