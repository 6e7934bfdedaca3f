#pragma once
// Test stand-in for the level screen: implements every level-screen interface the battle
// calls and records the calls, so battle tests can check them without the real screen.
#include <string>
#include <vector>

#include "battle/level_screen_hooks.h"
#include "engine/core/component.h"

namespace battle::testing {

class LevelScreenRecorder : public engine::Component,
                            public ILevelScreen,
                            public ILevelStartSource,
                            public IReviveOffer,
                            public ISkillBar,
                            public IMergeButton {
 public:
  // Every call as text, in order ("FailGame", "SkillBar.SetFillRateTo 0.5", ...).
  std::vector<std::string> calls;
  float healthFill = -1;  // last health bar value
  float xpFill = -1;      // last experience bar value
  std::string levelText;
  int levelUpCues = 0;
  int failGames = 0;
  int successGames = 0;
  int reviveOffers = 0;
  int collapses = 0;
  int mergeButtonStates = 0;
  engine::Event<> levelStart;

  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }

  void SuccessGame(float delay) override {
    ++successGames;
    calls.push_back("SuccessGame " + std::to_string(delay));
  }
  void FailGame() override {
    ++failGames;
    calls.push_back("FailGame");
  }
  engine::Event<>& OnLevelStart() override { return levelStart; }
  bool HasLevelStarted() const override { return false; }
  void InitReviving() override {
    ++reviveOffers;
    calls.push_back("InitReviving");
  }
  void CollapseMap() override {
    ++collapses;
    calls.push_back("CollapseMap");
  }
  void SetFillRateTo(float f) override {
    xpFill = f;
    calls.push_back("SkillBar.SetFillRateTo");
  }
  void SetExactFillRate(float f) override {
    xpFill = f;
    calls.push_back("SkillBar.SetExactFillRate");
  }
  void SetLevelText(const std::string& t) override { levelText = t; }
  void ShowLevelUpText() override {
    ++levelUpCues;
    calls.push_back("ShowLevelUpText");
  }
  void ButtonState() override { ++mergeButtonStates; }
};

// The health bar is a separate component on the real screen too.
class HealthBarRecorder : public engine::Component, public IHealthBar {
 public:
  float fill = -1;
  int animated = 0;
  void SetFillRateTo(float f) override {
    fill = f;
    ++animated;
  }
  void SetExactFillRate(float f) override { fill = f; }
};

}  // namespace battle::testing
