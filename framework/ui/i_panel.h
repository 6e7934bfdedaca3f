#pragma once
// A popup as the panel scheduler sees it. Panels are engine objects, so the scheduler holds
// them by weak handle and a destroyed panel simply reads as gone.
#include <functional>

#include "engine/tween/ease.h"

namespace framework {

class IPanel {
 public:
  virtual ~IPanel() = default;

  virtual void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) = 0;
  virtual void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) = 0;
  virtual void Exit() = 0;  // the popup's own close request (exit buttons)

  // Identity used to match requests: two requests match when their panels' types are the
  // same object.
  virtual IPanel* PanelType() const = 0;
  virtual bool CanClick() const = 0;
  virtual void SetCanClick(bool value) = 0;
  virtual bool IsOpened() const = 0;
  virtual void SetIsOpened(bool value) = 0;
};

// The menu's prompt layer, brought in front of its siblings before a menu popup is requested.
// The menu's prompt holder implements it; with none loaded nothing moves.
class IPromptLayer {
 public:
  virtual ~IPromptLayer() = default;
  virtual void BringToFront() = 0;
};

}  // namespace framework
