#pragma once
// Shows interstitials for the user journeys. While one shows, game time stands still (an ad
// pause); its close releases only that pause, so a popup open under it stays paused. A display failure counts
// as a close (the ad layer raises it), so the journeys never wait for ever. Only an
// interstitial that was really shown advances the attribution counter.
#include <functional>

namespace services {

class InterHandler {
 public:
  std::function<void()> OnInterDisplayed;
  std::function<void()> OnInterClosed;

  void ShowInterstitial();
  void OnInterstitialAdOpenedEvent();
  void OnInterstitialAdClosedEvent();

  bool isOpen() const { return opened_; }

 private:
  void Open(bool shown);
  bool opened_ = false;
  bool shown_ = false;
};

}  // namespace services
