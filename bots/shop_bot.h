#pragma once
// A player's visit to the shop, pressing through the interface input as a person would. It
// answers the shop's popups first (the bundle prompt's view button, a full piggy bank's break
// button, the gem prompt's close), opens the store tab, takes the free daily chest, then its
// second claim (for a ticket held, else by video), then buys one store chest when it costs
// at most half the gems held (the rest stays for the weapons), taps each chest through its
// opening, watches the ticket video card's video when it is claimable, and leaves. It takes no
// offer that shows a money price. Its choices depend only on what the shop shows, so a seeded
// run plays the same every time.
#include <string>

#include "bots/bot_support.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace menu {
class StoreChestCard;
}
namespace shared_ui {
class ChestSequenceManager;
}

namespace bots {

class ShopBot {
 public:
  static constexpr int kSettleFrames = 6;
  static constexpr int kVideoFrames = 60 * 30;    // the longest wait for a video's result
  static constexpr int kOpeningFrames = 60 * 60;  // the longest chest opening
  static constexpr int kMaxPresses = 40;

  explicit ShopBot(engine::Engine& engine);

  // One look at the menu; call once a frame before the frame is stepped. True once the visit
  // is over and the screen is free again (the menu bot takes it from there).
  bool Act();

  int chests() const { return chests_; }  // store chests opened
  int videos() const { return videos_; }  // videos that paid (a chest's second claim, tickets)
  int gemsSpent() const { return gemsSpent_; }
  // "chests:2,videos:1,gems:1000"; empty when nothing was taken.
  const std::string& summary() const { return summary_; }

 private:
  enum class Phase { Settle, Popups, OpenStore, Chests, OpenChest, Tickets, WaitVideo, Leave, Done };
  enum class Claim { Free, Ticket, Video, Gems };

  bool Press(engine::GameObject* g);
  bool AnswerPopup();  // a press on the current shop popup, if any
  bool ChestScreenShown() const;
  bool InputFree() const;
  // The next store chest to take and how it is paid; null when none.
  menu::StoreChestCard* NextChest(Claim& claim) const;
  void Finish();

  engine::Engine& engine_;
  Phase phase_ = Phase::Settle;
  long long waitUntil_ = 0;
  long long phaseUntil_ = 0;
  engine::Ref<menu::StoreChestCard> pressed_;
  Claim claim_ = Claim::Free;
  int gemsBefore_ = 0;
  bool sawScreen_ = false;
  bool bought_ = false;
  int chests_ = 0, videos_ = 0, gemsSpent_ = 0, presses_ = 0;
  std::string summary_;
  // What the bot looks at, found once and kept.
  KeptByName storeFooter_, chestTap_;
  mutable engine::Ref<shared_ui::ChestSequenceManager> chestRunner_;
};

}  // namespace bots
