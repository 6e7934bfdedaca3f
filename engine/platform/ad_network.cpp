/*
 * Simulates an ad service: calls such as LoadAd and Show update the state kept here and post their
 * callbacks to the engine's main-thread queue. A full-screen ad must be loaded and its load
 * delivered before Show accepts it, and only one plays at a time. Show fixes the outcome and end
 * time; Tick watches the clock and posts the ending. Banners live in their own map and take no
 * part in that cycle. Most operations are also recorded in a call log that can be counted.
 */
#include "engine/platform/ad_network.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/config.h"

namespace engine::platform {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
  }
  // Reached only by a value outside the enum.
  return "?";
}

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

AdNetwork& AdNetwork::Of(Engine& engine) {
  if (AdNetwork* n = engine.GetSystem<AdNetwork>()) return *n;
  AdNetwork& n = engine.EnsureSystem<AdNetwork>(Phase::EndOfFrame);
  // Must be set before the network is used: without an engine, Post drops its callback and Now
  // stays at 0.
  n.engine_ = &engine;
  n.ReadSettings(engine);
  return n;
}

// Runs once, when the network is made. A value that is not accepted logs a warning and leaves the
// field's default.
void AdNetwork::ReadSettings(const Engine& engine) {
  const AppConfig& config = engine.config();
  if (auto v = config.Get(kFillSetting)) {
    std::string s = Lower(*v);
    if (s == "on" || s == "1" || s == "true" || s == "yes")
      fill = true;
    else if (s == "off" || s == "0" || s == "false" || s == "no")
      fill = false;
    else
      log::Warning(std::string("ad network: ") + kFillSetting + " must be on or off; ads fill");
  }
  if (auto v = config.Get(kOutcomeSetting)) {
    std::string s = Lower(*v);
    if (s == "reward") {
      rewardedOutcome = AdOutcome::Reward;
      // An interstitial has no reward to give, so it closes plainly here too.
      interstitialOutcome = AdOutcome::CloseWithoutReward;
    } else if (s == "close") {
      rewardedOutcome = interstitialOutcome = AdOutcome::CloseWithoutReward;
    } else if (s == "fail") {
      rewardedOutcome = interstitialOutcome = AdOutcome::DisplayFailure;
    } else {
      log::Warning(std::string("ad network: ") + kOutcomeSetting + " must be reward, close or fail; videos reward");
    }
  }
  if (auto v = config.Get(kVideoSecondsSetting)) {
    float seconds = -1;
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
    // The whole text must be a number, so "1.5s" fails on its leftover. from_chars also accepts
    // "inf" and "nan", hence the finite check, and "-4" parses but falls outside the range.
    if (ec == std::errc() && end == v->data() + v->size() && std::isfinite(seconds) && seconds >= 0 &&
        seconds <= 600)
      videoSeconds = seconds;
    else
      log::Warning(std::string("ad network: ") + kVideoSecondsSetting +
                   " must be a number of seconds from 0 to 600; videos play 3 s");
  }
}

// Unscaled time, so pausing or slowing the game does not stretch an ad.
double AdNetwork::Now() const { return engine_ ? engine_->time().unscaledTime : 0; }

void AdNetwork::Record(const std::string& what, AdFormat format, const std::string& unit) {
  calls_.push_back({what, format, unit, Now()});
  // Trimming waits for 1024 entries and then drops the oldest 512, so the cost of shifting the
  // vector is paid only once in 512 calls.
  if (calls_.size() >= 2 * kKeptCalls)
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kKeptCalls));
}

// Sees only the entries still kept, so a count can fall after trimming or ClearCalls.
int AdNetwork::CountCalls(const std::string& what, AdFormat format) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) { return c.what == what && c.format == format; }));
}

void AdNetwork::Post(std::function<void()> fn) {
  if (engine_) engine_->mainThread().Post(std::move(fn));
}

AdInfo AdNetwork::MakeInfo(AdFormat format, const std::string& unit, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.format = AdFormatName(format);
  info.networkName = kNetworkName;
  info.networkPlacement = std::string("sim-") + AdFormatName(format);
  info.placement = placement;
  info.creativeIdentifier = "sim-creative-" + std::to_string(impressions_);
  info.revenue = revenuePerImpression;
  info.revenuePrecision = "estimated";
  info.waterfallName = "default";
  info.latencyMillis = 120;
  return info;
}

void AdNetwork::Initialize() {
  Record("init", AdFormat::Rewarded, {});
  Post([this] {
    initialized_ = true;
    sdkInitialized.Raise();
  });
}

void AdNetwork::LoadAd(AdFormat format, const std::string& unit) {
  Record("load", format, unit);
  // Taken now, so changing fill before the callback runs does not alter a load already requested.
  const bool fills = fill;
  Post([this, format, unit, fills] {
    if (fills) {
      ready_[{format, unit}] = true;
      loaded.Raise(format, unit, MakeInfo(format, unit, {}));
    } else {
      // A failed load also withdraws an ad of this unit that was ready before.
      ready_[{format, unit}] = false;
      loadFailed.Raise(format, unit, AdError{kNoFillCode, "No Fill"});
    }
  });
}

bool AdNetwork::IsReady(AdFormat format, const std::string& unit) const {
  auto it = ready_.find({format, unit});
  return it != ready_.end() && it->second;
}

double AdNetwork::showingSecondsLeft() const { return showing_.active ? std::max(0.0, showing_.endsAt - Now()) : 0; }

void AdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  Record("show", format, unit);
  AdInfo info = MakeInfo(format, unit, placement);
  // Checked before readiness, so an ad refused because another is playing stays ready for a later
  // Show.
  if (showing_.active) {
    Post([this, format, unit, info] {
      displayFailed.Raise(format, unit, AdError{kDisplayFailedCode, "another ad is showing"}, info);
    });
    return;
  }
  if (!IsReady(format, unit)) {
    Post([this, format, unit, info] {
      displayFailed.Raise(format, unit, AdError{kNotReadyCode, "ad not ready"}, info);
    });
    return;
  }
  // Comes before the outcome is looked at, so a display failure uses the ad up as well and the
  // unit must be loaded again.
  ready_[{format, unit}] = false;  // a loaded ad is shown once
  const AdOutcome outcome = format == AdFormat::Rewarded ? rewardedOutcome : interstitialOutcome;
  if (outcome == AdOutcome::DisplayFailure) {
    Post([this, format, unit, info] {
      displayFailed.Raise(format, unit, AdError{kDisplayFailedCode, "display failed"}, info);
    });
    return;
  }
  ++impressions_;
  // The ad counts as showing at once, ahead of its displayed callback, so a second Show in the
  // same frame is refused. The outcome is stored too: changing the settings during playback does
  // not affect it.
  showing_ = Showing{true, format, unit, info, outcome, Now() + videoSeconds};
  Post([this, format, unit, info] {
    displayed.Raise(format, unit, info);
    revenuePaid.Raise(format, unit, info);
  });
}

void AdNetwork::CreateBanner(const std::string& unit, const std::string& position) {
  Record("banner-create", AdFormat::Banner, unit + "@" + position);
  banners_[unit].created = true;
  const bool fills = fill;
  Post([this, unit, fills] {
    if (fills) {
      banners_[unit].loaded = true;
      loaded.Raise(AdFormat::Banner, unit, MakeInfo(AdFormat::Banner, unit, {}));
    } else {
      loadFailed.Raise(AdFormat::Banner, unit, AdError{kNoFillCode, "No Fill"});
    }
  });
}

// Creates the entry if needed, so a colour may be set before CreateBanner, which leaves it in
// place.
void AdNetwork::SetBannerBackgroundColor(const std::string& unit, Color color) { banners_[unit].background = color; }

void AdNetwork::ShowBanner(const std::string& unit) {
  Record("banner-show", AdFormat::Banner, unit);
  Banner& b = banners_[unit];
  const bool wasVisible = b.visible;
  b.visible = true;
  // Only a change from hidden to visible on a loaded banner counts as an impression; repeated
  // calls pay nothing more.
  if (!wasVisible && b.loaded) {
    ++impressions_;
    AdInfo info = MakeInfo(AdFormat::Banner, unit, {});
    Post([this, unit, info] { revenuePaid.Raise(AdFormat::Banner, unit, info); });
  }
}

void AdNetwork::HideBanner(const std::string& unit) {
  Record("banner-hide", AdFormat::Banner, unit);
  banners_[unit].visible = false;
}

bool AdNetwork::bannerVisible(const std::string& unit) const {
  // Uses find so that asking about an unknown unit adds no entry.
  auto it = banners_.find(unit);
  return it != banners_.end() && it->second.visible;
}

Color AdNetwork::bannerBackground(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it == banners_.end() ? Color::white() : it->second.background;
}

// The log entry needs some format; Rewarded carries no meaning here, nor for "init".
void AdNetwork::ShowMediationDebugger() { Record("debugger", AdFormat::Rewarded, {}); }

void AdNetwork::Tick(Engine&) {
  // The small allowance keeps rounding in the sum of times from delaying the ending by a frame.
  if (!showing_.active || Now() + 1e-9 < showing_.endsAt) return;
  Showing ended = showing_;
  // Cleared before the ending is delivered, so showing() is already false in a hidden handler,
  // which can show the next ad straight away.
  showing_ = Showing{};
  Post([this, ended] {
    if (ended.format == AdFormat::Rewarded && ended.outcome == AdOutcome::Reward)
      rewardReceived.Raise(ended.unit, AdReward{"reward", 1}, ended.info);
    // Raised after the reward, so a game that resumes on hidden already knows whether one was
    // earned.
    hidden.Raise(ended.format, ended.unit, ended.info);
  });
}

}  // namespace engine::platform
