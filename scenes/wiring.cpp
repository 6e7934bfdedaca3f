/*
 * Joins rooms that don't call each other directly by handing each interface the object that
 * answers it. Most answers come from the services themselves; the guidance and the level screen
 * need the two small adapters here, which hold no state and only forward.
 */
#include "scenes/wiring.h"

#include <string>

#include "battle/level_screen_hooks.h"
#include "battle_ui/level_screen_links.h"
#include "framework/economy/ticket_icon.h"
#include "framework/flow/guidance_progress.h"
#include "framework/flow/level_reports.h"
#include "framework/ui/prompt_reports.h"
#include "framework/ui/text_links.h"
#include "menu/shop/piggy_bank.h"
#include "services/ads/add_ads.h"
#include "services/analytics/add_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/add_backend.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace scenes {
namespace {

// Forwards to a static function, which can't implement the interface by itself.
class GuidanceProgress final : public framework::IGuidanceProgress {
 public:
  bool IsFTUEOver(framework::FTUEType track) override { return shared_ui::FTUEManager::IsFTUEOver(track); }
};

class LevelScreenServices final : public battle_ui::ILevelScreenServices {
 public:
  void LogLevelQuitFailEvent(const std::string& level) override {
    services::AnalyticsManager::LogLevelQuitFailEvent(level);
  }
  void SetBannerShown(bool shown) override { services::SetBannerShown(shown); }
};

}  // namespace

void ConnectServices() {
  // Connect is given bare addresses, so both adapters are static: they outlive the call, and
  // connecting again for a later run hands over the same two objects.
  static GuidanceProgress guidance;
  static LevelScreenServices levelScreen;
  framework::ILevelReports::Connect(&services::LevelReports());
  framework::IPromptReports::Connect(&services::PromptReports());
  framework::ITicketIcon::Connect(&services::AdTicketIcon());
  framework::ITextLinks::Connect(&services::BackendTextLinks());
  framework::IGuidanceProgress::Connect(&guidance);
  battle_ui::ILevelScreenServices::Connect(&levelScreen);
}

// Kept apart from ConnectServices because this link has to survive an engine restart, while those
// are dropped with the engine.
void ConnectScreens() { battle::IPiggyBankEarning::Connect(&menu::PiggyBank::LevelEarning()); }

}  // namespace scenes
