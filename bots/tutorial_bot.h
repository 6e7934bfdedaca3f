#pragma once
// The tutorial level's guidance as a person follows it, for autoplay and the tests: once the
// caption and the hand ask for something, it does that after a short seeded reaction time
// (a tap on the screen to turn; a press on the button the hand points at, once the coins
// cover it). While a step of the track plays it has the player's attention: the level bot
// waits (no steering taps, which would turn the patrol back and forth short of the fellows'
// boarding point), but for popups, which it answers as in any level. Once the track's level
// steps are done the level bot plays on; the level-end chest is opened by the chest bot.
#include <cstdint>

#include "bots/bot_support.h"

namespace engine {
class Engine;
}
namespace shared_ui {
class FTUESequence;
}

namespace bots {

class TutorialBot {
 public:
  static constexpr int kMinReaction = 20;  // frames from the hand showing to the press
  static constexpr int kReactionSpread = 30;

  TutorialBot(engine::Engine& engine, std::uint64_t seed);

  // One look at the screen; call once a frame before the frame is stepped. True while the
  // guidance holds the player's attention (the level bot then waits).
  bool Act();

  int presses() const { return presses_; }

 private:
  engine::Engine& engine_;
  Draws draws_;
  const shared_ui::FTUESequence* seenStep_ = nullptr;
  long long pressAt_ = -1;
  int presses_ = 0;
};

}  // namespace bots
