#pragma once
// The level-end chests as a person opens them, for autoplay and the scenario tests: it picks
// a closed chest (seeded), taps through the reveal and the card view, and pays for the next
// chests with a ticket or, when one is ready, a rewarded video. With neither, or once a video
// it asked for ended without paying (closed early, failed), it leaves through the
// back-to-menu button. Each action waits a short, seeded reaction time, so a
// seed plays the same every time.
#include <cstdint>

#include "bots/bot_support.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
}
namespace shared_ui {
class ChestButton;
}

namespace bots {

class ChestBot {
 public:
  static constexpr int kGiveUpFrames = 60 * 5;  // waiting for a video before leaving

  ChestBot(engine::Engine& engine, std::uint64_t seed);

  // One look at the chest screen; call once a frame before the frame is stepped. True once
  // the level is being left.
  bool Act();

  int pressed() const { return pressed_; }  // chests pressed (paid or free)
  int taps() const { return taps_; }
  bool refusedVideo() const { return refused_; }  // a video it asked for did not pay

 private:
  engine::Engine& engine_;
  Draws draws_;
  long long nextActionFrame_ = -1;
  long long waitingSince_ = -1;
  engine::Ref<shared_ui::ChestButton> videoChest_;  // the chest whose video was asked for
  bool videoShown_ = false;              // that video was seen under way
  bool refused_ = false;
  int pressed_ = 0;
  int taps_ = 0;
};

}  // namespace bots
