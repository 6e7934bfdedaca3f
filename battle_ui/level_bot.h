#pragma once
// A player for a level screen, pressing through the interface input as a person would: the
// tap to start, steering taps in the middle of the screen, the merge, add and income buttons
// when they are lit, the level's offers (OfferAnswers), and the end panel's gem buttons (the
// rewarded one with a ticket in hand). Its choices depend only on its
// seed and what the screen shows, so a seeded level plays the same every time.
#include <cstdint>

#include "battle_ui/offer_answers.h"

namespace engine {
class Engine;
}

namespace battle_ui {

class LevelBot {
 public:
  static constexpr int kBuyPause = 30;    // frames between two purchases
  static constexpr int kDecideEvery = 6;  // frames between two looks at the buttons
  static constexpr int kSettleFrames = 3;  // frames after the screen appears before the first tap

  LevelBot(engine::Engine& engine, std::uint64_t seed);

  // One look at the screen while the level is being played; call once a frame, before the
  // frame is stepped (presses are delivered in the next frame's input phase).
  void Act();
  // Once the level has ended: presses the end panel's continue button when that panel is
  // shown and takes presses. True once pressed.
  bool LeaveThroughEndPanel();

  int purchases() const { return purchases_; }
  const OfferAnswers& offers() const { return offers_; }
  int taps() const { return taps_; }

 private:
  engine::Engine& engine_;
  std::uint64_t rng_;
  long long screenSeenFrame_ = -1;
  long long nextTapFrame_ = 0;
  long long lastBuyFrame_ = -1000;
  int purchases_ = 0;
  int taps_ = 0;
  OfferAnswers offers_;  // the offers of the level: their answers live there
};

}  // namespace battle_ui
