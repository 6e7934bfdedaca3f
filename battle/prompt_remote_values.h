#pragma once
// Remote values of the reward prompts and the consumable skills: each key with its value.
// List values stay texts; their consumers convert them.
#include <string>

namespace battle {

struct PromptRemoteValues {
  std::string keyXpAmount = "xp_amount";
  std::string valueXpAmount = "350,1000,2500,4000,5600,10000,50000";
  std::string keyOneMoreSkillOn = "one-more-skill-rw_on";
  bool valueOneMoreSkillOn = true;
  std::string keyOneMoreFellowOn = "one-more-fellow-rw_on";
  bool valueOneMoreFellowOn = true;
  std::string keyDoubleSpeedButtonOn = "double-speed-button-rw_on";
  bool valueDoubleSpeedButtonOn = true;
  std::string keyDoubleSpeedButtonRemainTime = "double-speed-button-rw_remain-time";
  float valueDoubleSpeedButtonRemainTime = 15;
  std::string keyDoubleSpeedEffectDuration = "double-speed-effect-duration";
  float valueDoubleSpeedEffectDuration = 15;
  std::string keySkillHealthPercent = "skill_health_percent";
  std::string valueSkillHealthPercent = "15,15,20,20,30,30";
  std::string keyCoinAmount = "skill_coin_amount";
  // Differs from the reader's default on purpose: this holds only until the reader is enabled.
  std::string valueCoinAmount = "400, 400, 800, 1200, 1600, 2000";
};

}  // namespace battle
