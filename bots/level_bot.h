#pragma once
// A player for a level screen, pressing through the interface input as a person would: the
// tap to start, the level's offers (OfferAnswers), the merge, add and income buttons when
// they are lit, steering taps in the middle of the screen, and the end panel's gem buttons
// (the rewarded one with a ticket in hand). Its choices depend only on its seed and what the
// screen shows, so a seeded level plays the same every time.
//
// Steering as a player: it watches where the enemies press on the camp, turns the patrol
// toward the worst of them (one tap reverses it), lets the whole patrol sweep through them
// before it turns back, and taps twice (same direction, faster) when they are far ahead.
//
// Each feature of the level screen is one step of Act(), tried in order; a step that pressed
// something ends the frame's look. Steps for further panels go beside the offers' step.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "bots/bot_support.h"
#include "bots/offer_answers.h"
#include "engine/core/math.h"
#include "engine/path/smooth_path.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace battle_ui {
class InGameUI;
}

namespace bots {

class LevelBot {
 public:
  static constexpr int kBuyPause = 30;    // frames between two purchases
  static constexpr int kDecideEvery = 6;  // frames between two looks at the buttons
  static constexpr int kSettleFrames = 3;  // frames after the screen appears before the first tap
  static constexpr int kSteerEvery = 8;    // frames between two looks at the enemies
  static constexpr int kMinTurnGap = 20;   // frames between two turns, as a person reacts
  static constexpr int kDoubleTapGap = 4;  // frames between the two taps of a speed-up

  LevelBot(engine::Engine& engine, std::uint64_t seed);

  // The seed for one attempt (1, 2, ...) of a level, drawn from the run's seed: every retry
  // plays differently, and the whole run still reproduces.
  static std::uint64_t AttemptSeed(std::uint64_t runSeed, int level, int attempt);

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
  bool StartLevel(engine::GameObject& screenRoot, long long frame);
  bool Buy(battle_ui::InGameUI& screen, long long frame);
  void Steer(long long frame);
  void Tap();
  // Where on the path (0..1) the enemies press hardest, weighted by how close they are to
  // the camp and whether they strike a fence; none when no enemy is near.
  bool ThreatPosition(float& at) const;

  engine::Engine& engine_;
  Draws draws_;
  long long screenSeenFrame_ = -1;
  long long nextLookFrame_ = 0;
  long long lastTurnFrame_ = -1000;
  long long secondTapFrame_ = -1;  // the second tap of a speed-up, when one is due
  float lastPathPosition_ = -1;
  int direction_ = 0;  // +1 when the hero's path position grows, -1 when it falls
  float sweepMargin_ = 0.04f;  // how far past the enemies the patrol's tail goes, path lengths
  long long lastBuyFrame_ = -1000;
  int purchases_ = 0;
  int taps_ = 0;
  OfferAnswers offers_;  // the offers of the level: their answers live there
  KeptByName tapToStart_, successGem_, successRwGem_, failGem_, failRwGem_;
  // Per enemy: where its last search along the path ended (the next one starts nearby), and
  // the bin it found for the place it stood at, which stands while it stays there (enemies
  // striking a fence) and the path stays as it was.
  struct EnemyLook {
    std::size_t sample = 0;
    engine::Vector3 at;
    int bin = -1;  // none found yet
  };
  struct PathKey {
    const engine::SmoothPath* path = nullptr;
    engine::SmoothPath::Key key;
    float length = 0;
    bool operator==(const PathKey&) const = default;
  };
  mutable std::unordered_map<std::int64_t, EnemyLook> looks_;
  mutable PathKey lookPath_;
};

}  // namespace bots
