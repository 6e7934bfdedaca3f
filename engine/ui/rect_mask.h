#pragma once
// Clips the interface below it to its own rectangle: pointer hits outside it do not reach
// its children (a scroll view's viewport), and a renderer clips drawing the same way. A mask
// that only clips drawing leaves the pointer as it was (content scrolled out of sight is
// still pressed where it lies).
#include "engine/core/component.h"

namespace engine::ui {

class RectMask2D : public Component {
 public:
  bool clipsPresses() const { return clipsPresses_; }
  void SetClipsPresses(bool v) { clipsPresses_ = v; }

 private:
  bool clipsPresses_ = true;
};

}  // namespace engine::ui
