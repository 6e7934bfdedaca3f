#pragma once
// Debug drawing and debug controls for developers: lines and circles over the world for a
// while, throw paths and arrows for a frame, a debug button on the level screen, sprites in
// the world. Nothing in the game calls them; each does nothing (and returns nothing) with the
// developer switch off.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace devtools {

class DebugFunctions {
 public:
  static constexpr int kLaunchSegments = 30;

  // The pointer (pointer 0) is over an interface object that takes presses.
  static bool IsPointerOverUI();
  // Lines between consecutive points, each point scaled by size and moved by position.
  static void DebugDrawLines(engine::Vector3 position, float size, const std::vector<engine::Vector3>& points,
                             engine::Color colour = {0, 0, 0, 1}, float duration = 0);
  // A circle about the z axis; fewer than one division draws nothing.
  static void DebugDrawCircle(engine::Vector3 center, float radius, engine::Color colour, int divisions,
                              float duration = 0);
  // A button on the level screen's top left, one row per priority; null without a level screen.
  static engine::GameObject* CreateDebugUIButton(std::function<void()> action, int priority, const std::string& text);
  static engine::GameObject* CreateWorldSprite(const std::string& name, engine::Vector3 localScale,
                                               engine::Vector3 localPosition, engine::Transform* parent,
                                               const std::string& sprite, int sortingOrder,
                                               engine::Color colour = engine::Color::white());
  // A world sprite where the pointer's ray meets the plane z = 0; null without a main camera
  // or when the ray runs along the plane.
  static engine::GameObject* CreateUISpriteOnMouse(const std::string& name, engine::Vector3 localScale,
                                                   const std::string& sprite, int sortingOrder,
                                                   engine::Color colour = engine::Color::white());
  // The throw from the transform that peaks maxHeight above it and lands on targetPos, in
  // green, for this frame; nothing when no such throw exists.
  static void DrawPathObliqueLaunchGizmos(const engine::Transform& transform, engine::Vector3 targetPos,
                                          float maxHeight);
  static void DrawArrowGizmos(engine::Vector3 from, engine::Vector3 to, float arrowPointSize);
};

}  // namespace devtools
