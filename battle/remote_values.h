#pragma once
// The remote values battle reads (the reward prompts, the skill effects, the revive switch),
// held for the run. Start values until the remote reader is enabled; battle's remote keys
// (battle/remote_keys.h) write them.
#include "battle/prompt_remote_values.h"
#include "battle/skill_effect_remote_values.h"

namespace battle {

class RemoteValues {
 public:
  static const battle::PromptRemoteValues& PromptRemoteValues();
  static const battle::SkillEffectRemoteValues& SkillEffectRemoteValues();
  static void SetPromptRemoteValues(const battle::PromptRemoteValues& v);
  static void SetSkillEffectRemoteValues(const battle::SkillEffectRemoteValues& v);

  // The revive offer: the switch, its first level and its countdown (the interface shows it).
  static bool RwReviveOn();
  static int RwReviveMinimumLevel();
  static float RwReviveTimer();  // seconds
  static void SetRwReviveOn(bool v);
  static void SetRwReviveMinimumLevel(int v);
  static void SetRwReviveTimer(float seconds);
};

}  // namespace battle
