/*
 * Shows popups one at a time: a request either becomes current and appears, or waits until the end
 * of a close pulls it from the queue. The level and menu entry points share one path and one
 * static state, and differ only in the Rules value passed along. Control goes from Request to
 * InitializePanel to the panel's Appear, then from Close to Disappear, whose completion calls
 * CheckDequeue and so Request again. Panels may finish either animation inside the call, so state
 * is set before each of them starts.
 */
#include "framework/ui/panel_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/core/qv_debug.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"

namespace framework {

ENGINE_STATIC_RESET([] {
  PanelManager::InitPanels();
  // Requests of an unloaded scene must not reach the next scene's panels.
  engine::Engine::Current().sceneUnloaded.Subscribe([](engine::Scene&) { PanelManager::DropDestroyedPanels(); });
});

const PanelRequestPtr& PanelManager::CurrentPanel() { return currentPanel_; }
const std::deque<PanelRequestPtr>& PanelManager::PanelQueue() { return panelQueue_; }

void PanelManager::DropDestroyedPanels() {
  std::erase_if(panelQueue_, [](const PanelRequestPtr& r) { return !r->Panel; });
  if (currentPanel_ && !currentPanel_->Panel) {
    currentPanel_.reset();
    // Cleared together with the current request: a flag left set would make Request drop the next
    // popup.
    isPanelOpen_ = false;
  }
}

std::string PanelManager::QueueText() {
  std::string out;
  for (std::size_t i = 0; i < panelQueue_.size(); ++i) {
    if (i) out += ",";
    out += panelQueue_[i]->ToString();
  }
  return out;
}

void PanelManager::RequestQueue(IPanel* panel, std::function<void()> action, float duration, engine::Ease ease) {
  Request(Rules::Level, panel, std::move(action), duration, ease);
}

void PanelManager::RequestQueueMainMenu(IPanel* panel, std::function<void()> action, float duration,
                                        engine::Ease ease) {
  // Runs before the request is judged, so the layer comes forward even when the popup only queues.
  if (engine::Engine::HasCurrent())
    if (auto* layer = engine::Engine::Current().FindObjectOfType<IPromptLayer>()) layer->BringToFront();
  Request(Rules::Menu, panel, std::move(action), duration, ease);
}

void PanelManager::Request(Rules rules, IPanel* panel, std::function<void()> action, float duration,
                           engine::Ease ease) {
  // A destroyed popup still counted as current would make this request wait for a close that never
  // comes.
  DropDestroyedPanels();
  if (!panel) {
    engine::log::Warning("PanelManager: a popup request without a panel is ignored");
    return;
  }
  auto request = std::make_shared<PanelRequest>();
  request->Panel = engine::Ref<IPanel>(panel);
  request->Action = std::move(action);
  request->Duration = duration;
  request->Ease = ease;

  // Level requests also need the playing flag: one made before play starts is queued although
  // nothing is current. Menu requests ignore the flag.
  const bool opensNow = rules == Rules::Level ? !currentPanel_ && LevelManager::IsLevelPlaying : !currentPanel_;
  if (opensNow) {
    if (isPanelOpen_) return;  // a popup is still marked open: dropped
    // Current before the appear: an appear that completes at once may close its own panel,
    // and that close must find it current to restore play.
    currentPanel_ = request;
    if (rules == Rules::Level) engine::log::Info("CurrentPanel: " + request->ToString());
    InitializePanel(rules, request);
    return;
  }
  // Logged before the push, so the first request to wait shows a count of 0 and an empty list.
  if (rules == Rules::Level) {
    engine::log::Info("PanelQueue.Add: " + std::to_string(panelQueue_.size()));
    engine::log::Info("PanelQueue." + QueueText());
  }
  panelQueue_.push_back(std::move(request));
}

void PanelManager::InitializePanel(Rules rules, const PanelRequestPtr& request) {
  isPanelOpen_ = true;
  canClickPanel_ = false;
  if (rules == Rules::Level) {
    framework::GameManager::StopGameScene(engine::PauseReason::Popup);
    LevelManager::IsLevelPlaying = false;
  }
  IPanel* panel = request->Panel.Get();
  // The panel's callback holds the request weakly, so an appear that ends after the request was
  // closed or forgotten runs no action. The locked copy keeps the action alive while it runs, even
  // if it closes its own popup.
  std::weak_ptr<PanelRequest> weak = request;
  panel->Appear(
      [weak] {
        canClickPanel_ = true;
        if (auto r = weak.lock())
          if (r->Action) r->Action();
      },
      request->Duration, request->Ease);
}

void PanelManager::ClosePanel(IPanel* panel, std::function<void()> action, float duration, engine::Ease ease) {
  Close(Rules::Level, panel, std::move(action), duration, ease);
}

void PanelManager::ClosePanelMainMenu(IPanel* panel, std::function<void()> action, float duration,
                                      engine::Ease ease) {
  Close(Rules::Menu, panel, std::move(action), duration, ease);
}

void PanelManager::Close(Rules rules, IPanel* panel, std::function<void()> action, float duration,
                         engine::Ease ease) {
  DropDestroyedPanels();
  if (!panel) {
    if (!currentPanel_) return;
    panel = currentPanel_->Panel.Get();
    action = nullptr;
    duration = kForcedCloseDuration;
    ease = engine::Ease::OutCubic;
  }
  // Stays false until an appear completes or InitPanels runs.
  canClickPanel_ = false;
  auto closing = std::make_shared<PanelRequest>();
  closing->Panel = engine::Ref<IPanel>(panel);
  closing->Action = std::move(action);
  closing->Duration = duration;
  closing->Ease = ease;
  // Read before the panel starts to disappear; the callback only compares this pointer and never
  // calls through it.
  IPanel* type = panel->PanelType();
  panel->Disappear(
      [rules, closing, type] {
        if (!currentPanel_) return;
        IPanel* current = currentPanel_->Panel.Get();
        // With A current, closing B hides B but ends here: no action, no resume and nothing
        // dequeued.
        if (!current || current->PanelType() != type) return;  // not the current popup
        currentPanel_.reset();
        isPanelOpen_ = false;
        // Runs while the playing flag is still false, so a level request made by the action joins
        // the back of the queue instead of overtaking those already waiting.
        if (closing->Action) closing->Action();
        if (rules == Rules::Level) {
          framework::GameManager::StartGameScene(engine::PauseReason::Popup);
          // Must come before CheckDequeue: with the flag still false, Request would put the next
          // popup back in the queue.
          LevelManager::IsLevelPlaying = true;
        }
        CheckDequeue(rules);
      },
      duration, ease);
}

void PanelManager::CheckDequeue(Rules rules) {
  DropDestroyedPanels();
  if (rules == Rules::Menu)
    framework::QVDebug::Log("CHANGING PANEL: Count" + std::to_string(panelQueue_.size()));
  if (panelQueue_.empty()) return;
  PanelRequestPtr next = panelQueue_.front();
  panelQueue_.pop_front();
  // The closing popup's rules apply to the next one, because a request does not record which entry
  // point queued it.
  Request(rules, next->Panel.Get(), next->Action, next->Duration, next->Ease);
}

void PanelManager::CleanPanelQueue(IPanel* panel) {
  DropDestroyedPanels();
  if (panel) {
    IPanel* type = panel->PanelType();
    // The purge above left only live panels, so the handle is used without a null check.
    std::erase_if(panelQueue_, [type](const PanelRequestPtr& r) { return r->Panel->PanelType() == type; });
    return;
  }
  // Disappear may run code that requests again; hide from a copy, then empty.
  auto waiting = panelQueue_;
  for (auto& r : waiting)
    if (IPanel* p = r->Panel.Get())
      if (p->IsOpened()) p->Disappear(nullptr, kForcedCloseDuration, engine::Ease::OutCubic);
  panelQueue_.clear();
}

// Only forgets: no panel is hidden, and neither the pause nor the playing flag changes.
void PanelManager::InitPanels() {
  currentPanel_.reset();
  panelQueue_ = {};
  isPanelOpen_ = false;
  canClickPanel_ = true;
}

void PanelManager::ResetPanels() {
  // Cleaned while the old popup is still current, so a request made during a Disappear queues and
  // is emptied rather than opening.
  CleanPanelQueue(nullptr);
  currentPanel_.reset();
  isPanelOpen_ = false;
}

}  // namespace framework
