#pragma once
// The one scheduler of every popup, in a level and in the menu: at most one popup is current,
// later requests wait in a first-in, first-out queue.
//
// In a level, opening a popup stops game time and clears LevelManager::IsLevelPlaying until
// the popup closes; a close reopens the next queued request in the same call, so no frame of
// game time runs between two popups. The menu rules use the same queue without touching time
// or the playing flag.
//
// Panels are held by weak handle: a request whose panel has been destroyed (its scene was
// unloaded) is dropped, never called. A scene unload drops them at once, and a current popup
// that went with its scene no longer counts as open.
#include <deque>
#include <functional>

#include "engine/tween/ease.h"
#include "framework/ui/i_panel.h"
#include "framework/ui/panel_request.h"

namespace framework {

class PanelManager {
 public:
  static constexpr float kForcedCloseDuration = 0.01f;

  // The request being shown, or null.
  static const PanelRequestPtr& CurrentPanel();
  static const std::deque<PanelRequestPtr>& PanelQueue();
  static bool IsPanelOpen() { return isPanelOpen_; }
  static bool CanClickPanel() { return canClickPanel_; }

  // ---- in-level rules
  // Opens at once when nothing is current and the level is playing (dropped when a popup is
  // still marked open); otherwise queues. A queued request waits until a current popup closes.
  static void RequestQueue(IPanel* panel, std::function<void()> action, float duration,
                           engine::Ease ease = engine::Ease::OutCubic);
  // Closes `panel`; with null, the current popup (0.01 s, no action, whatever was given).
  static void ClosePanel(IPanel* panel, std::function<void()> action = nullptr, float duration = 0.5f,
                         engine::Ease ease = engine::Ease::OutCubic);
  // With a panel: drops its waiting requests. With null: hides waiting panels that were shown
  // before, then empties the queue. The current popup is never touched.
  static void CleanPanelQueue(IPanel* panel);
  // The level screen starts: nothing current, nothing queued, nothing open.
  static void InitPanels();

  // ---- menu rules
  static void RequestQueueMainMenu(IPanel* panel, std::function<void()> action, float duration,
                                   engine::Ease ease = engine::Ease::OutCubic);
  static void ClosePanelMainMenu(IPanel* panel, std::function<void()> action = nullptr, float duration = 0.5f,
                                 engine::Ease ease = engine::Ease::OutCubic);
  // The menu hub starts: CleanPanelQueue(null), nothing current, nothing open.
  static void ResetPanels();

  // Drops every request whose panel is gone; a gone current popup is no longer open.
  static void DropDestroyedPanels();

 private:
  enum class Rules { Level, Menu };
  static void Request(Rules rules, IPanel* panel, std::function<void()> action, float duration, engine::Ease ease);
  static void InitializePanel(Rules rules, const PanelRequestPtr& request);
  static void Close(Rules rules, IPanel* panel, std::function<void()> action, float duration, engine::Ease ease);
  static void CheckDequeue(Rules rules);
  static std::string QueueText();

  static inline PanelRequestPtr currentPanel_;
  static inline std::deque<PanelRequestPtr> panelQueue_;
  static inline bool isPanelOpen_ = false;
  static inline bool canClickPanel_ = true;
};

}  // namespace framework
