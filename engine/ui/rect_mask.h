#pragma once
// Clips the interface below it to its own rectangle: pointer hits outside it do not reach
// its children (a scroll view's viewport), and a renderer clips drawing the same way.
#include "engine/core/component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
