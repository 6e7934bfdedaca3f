#pragma once
// What a renderer (and the pointer) needs from the interface: the enabled graphics under
// active root canvases in drawing order (canvases by sorting order, then hierarchy order;
// later ones draw on top), and where each one is on the screen.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Graphic;
class RectTransform;

// Projects a world point to screen pixels; empty when it is behind the camera.
using WorldToScreen = std::function<std::optional<Vector2>(Vector3)>;

std::vector<Graphic*> GraphicsInDrawOrder(Engine& engine);

// Lower left, upper left, upper right, lower right in screen pixels; empty for a rectangle on
// a world-space canvas without a projection.
std::optional<std::array<Vector2, 4>> ScreenCorners(const RectTransform& rect, const WorldToScreen& project);
// Inside the (convex) quad, edges included.
bool QuadContains(const std::array<Vector2, 4>& quad, Vector2 point);
// The point passes every RectMask2D at or above the object that clips presses.
bool InsideMasks(const GameObject& object, Vector2 point, const WorldToScreen& project);

}  // namespace engine::ui
