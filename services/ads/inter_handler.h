#pragma once
// Shows interstitials for the user journeys. While one shows, game time stands still; its
// close puts back the time scale that was in force when it opened. A display failure counts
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
  float timeScaleBefore_ = 1;
};

}  // namespace services
