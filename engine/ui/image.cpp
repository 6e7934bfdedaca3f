/*
 * Keeps the fill amount a real number within 0..1.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// NaN is caught first because clamp would let it through.
void Image::SetFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

}  // namespace engine::ui
