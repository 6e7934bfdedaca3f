#pragma once
// The autoplay bot's answers to the offers of a level, as a person would give them: a short
// look before each answer, free offers taken, paid offers taken with a ticket in hand and
// otherwise only sometimes, and the merge reward popup claimed or refused. Every choice comes
// from its own seeded draw and what the screen shows, so a seeded level answers the same way
// every time. The revive is taken with a ticket in hand, otherwise often for a video.
#include <cstdint>

#include "bots/bot_support.h"

namespace engine {
class Engine;
}

namespace bots {

class OfferAnswers {
 public:
  static constexpr int kLookFrames = 24;  // frames an offer is looked at before the answer

  OfferAnswers(engine::Engine& engine, std::uint64_t seed);

  // One look at the offers; true when it pressed something this frame (the bot then waits).
  bool Act();

  int taken() const { return taken_; }
  int refused() const { return refused_; }

 private:
  bool Ready(const void* offer);  // the offer has been looked at long enough
  bool Press(engine::Engine& engine, const void* offer, bool take);

  engine::Engine& engine_;
  Draws draws_;
  const void* watched_ = nullptr;  // the offer being looked at
  long long watchedSince_ = 0;
  const void* declined_ = nullptr;  // an offer left to run out while it stays up
  const void* secondOffer_ = nullptr;  // the level-up card whose one-more-level offer is answered
  bool secondTake_ = true;             // that offer's answer
  int taken_ = 0;
  int refused_ = 0;
  // The screen's panels, offers and their buttons, found once below the screen.
  KeptByName levelUpPanel_, levelUpNoThanks_, revivePanel_, reviveTake_, reviveRefuse_;
  KeptByName mergeRewardPanel_, mergeRewardExit_, mergeRewardClaim_;
  KeptByName freeMergeOffer_, freeAddOffer_, speedOffer_;
};

}  // namespace bots
