/*
 * Draws temporary debug lines and creates debug objects, with each public function first asking
 * Allowed and giving up with a warning when the developer switch is off. The line functions turn
 * their shape into segments and pass them through Line to the current engine's DebugDraw. The
 * object functions return what they made, or null when something they depend on is absent.
 * CreateUISpriteOnMouse only works out a point and leaves the sprite to CreateWorldSprite.
 */
#include "devtools/debug_functions.h"

#include <cmath>

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/debug_draw.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"
#include "framework/extensions/useful_functions.h"
#include "framework/extensions/vector_extensions.h"

namespace devtools {
namespace {

using engine::Vector3;

// Logs on every refused call, so a function called each frame with the switch off warns each
// frame.
bool Allowed() {
  if (framework::DeveloperSwitch::On()) return true;
  engine::log::Warning("Debug functions need the --debug switch");
  return false;
}

void Line(Vector3 from, Vector3 to, engine::Color colour, float duration) {
  engine::platform::DebugDraw::Of(engine::Engine::Current()).Line(from, to, colour, duration);
}

}  // namespace

// False has two meanings: the pointer is over no interface object, or the switch is off.
bool DebugFunctions::IsPointerOverUI() {
  if (!Allowed()) return false;
  auto& input = engine::ui::Input::Of(engine::Engine::Current());
  return input.IsPointerOverUI(input.pointerPosition(0));
}

void DebugFunctions::DebugDrawLines(Vector3 position, float size, const std::vector<Vector3>& points,
                                    engine::Color colour, float duration) {
  if (!Allowed()) return;
  // Starts at 1 to pair each point with the one before: n points give n - 1 lines, the shape is
  // not closed, and an empty list or a single point draws nothing. With position (1, 0, 0) and
  // size 2, the point (1, 1, 0) lands on (3, 2, 0).
  for (std::size_t i = 1; i < points.size(); ++i)
    Line(position + points[i - 1] * size, position + points[i] * size, colour, duration);
}

void DebugFunctions::DebugDrawCircle(Vector3 center, float radius, engine::Color colour, int divisions, float duration) {
  if (!Allowed()) return;
  if (divisions < 1) return;  // no angle to turn by
  const float step = 360.f / static_cast<float>(divisions);
  // Points straight up, so the first chord starts at the top of the circle.
  const Vector3 spoke{0, radius, 0};
  // The bound is inclusive, giving divisions + 1 chords. With 4 divisions the step is 90 degrees
  // and the fifth chord, from 360 to 450, lies over the first.
  for (int i = 0; i <= divisions; ++i) {
    const Vector3 a = framework::VectorExtensions::ApplyRotationToVector(spoke, step * static_cast<float>(i));
    const Vector3 b = framework::VectorExtensions::ApplyRotationToVector(spoke, step * static_cast<float>(i + 1));
    Line(center + a, center + b, colour, duration);
  }
}

engine::GameObject* DebugFunctions::CreateDebugUIButton(std::function<void()> action, int priority,
                                                        const std::string& text) {
  if (!Allowed()) return nullptr;
  battle_ui::InGameUIManager* screen = battle_ui::InGameUIManager::Instance();
  // Both the manager and its level interface may be absent, for example in a scene without a
  // level; either case ends in the warning below.
  battle_ui::InGameUI* hud = screen ? screen->InGameUI() : nullptr;
  if (!hud) {
    engine::log::Warning("Debug button: no level screen in this scene");
    return nullptr;
  }
  engine::GameObject& o = engine::ui::CreateUIObject(hud->gameObject(), "DebugButton");
  auto& rect = *o.GetComponent<engine::ui::RectTransform>();
  // Anchor and pivot both sit at the top left, so the position below is the offset of the button's
  // own corner from the parent's.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta({225, 80});
  // Rows are 90 apart for a height of 80, leaving a gap of 10. Priority 0 sits at -120 and
  // priority 2 at -300.
  rect.SetAnchoredPosition({60, -90.f * static_cast<float>(priority) - 120});
  o.transform().SetLocalScale(Vector3::one());
  o.AddComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0.647f});
  auto* button = o.AddComponent<engine::ui::Button>();
  // An empty std::function throws when called, so without an action the button is made but has no
  // listener.
  if (action) button->onClick.AddListener(std::move(action));
  engine::GameObject& label = engine::ui::CreateUIObject(o, "Text");
  auto& labelRect = *label.GetComponent<engine::ui::RectTransform>();
  // Stretched from corner to corner with no extra size, so the label always covers the button
  // exactly.
  labelRect.SetAnchors({0, 0}, {1, 1});
  labelRect.SetSizeDelta({0, 0});
  auto* t = label.AddComponent<engine::ui::Text>();
  t->SetText(text);
  // Sized to fit the button's height: the text has no best fit of its own.
  t->SetFontSize(40);
  t->SetAlignment(engine::ui::TextAlignment::MiddleCenter);
  t->SetColor({0.3409f, 0.3962f, 0.3226f, 1});
  // Lets presses pass through the label to the button behind it.
  t->SetRaycastTarget(false);
  return &o;
}

engine::GameObject* DebugFunctions::CreateWorldSprite(const std::string& name, Vector3 localScale, Vector3 localPosition,
                                                      engine::Transform* parent, const std::string& sprite,
                                                      int sortingOrder, engine::Color colour) {
  if (!Allowed()) return nullptr;
  engine::Engine& e = engine::Engine::Current();
  // With a parent the position and scale are relative to it; without one the object stands at the
  // top level and the local position is the world position.
  engine::GameObject& o = parent ? parent->gameObject().CreateChild(name) : e.CreateObject(name);
  o.transform().SetLocalPosition(localPosition);
  o.transform().SetLocalScale(localScale);
  auto* r = o.AddComponent<engine::SpriteRenderer>();
  r->sprite = sprite;
  r->sortingOrder = sortingOrder;
  r->SetColor(colour);
  return &o;
}

engine::GameObject* DebugFunctions::CreateUISpriteOnMouse(const std::string& name, Vector3 localScale,
                                                          const std::string& sprite, int sortingOrder,
                                                          engine::Color colour) {
  if (!Allowed()) return nullptr;
  engine::Engine& e = engine::Engine::Current();
  engine::Camera* camera = engine::Camera::main(e);
  if (!camera) {
    engine::log::Warning("Debug sprite: no main camera");
    return nullptr;
  }
  const engine::Vector2 pointer = engine::ui::Input::Of(e).pointerPosition(0);
  const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
  // Where the ray meets the plane z = 0; none when it runs along the plane or away from it.
  if (std::fabs(ray.direction.z) < 1e-6f) return nullptr;
  // Solves origin.z + t * direction.z = 0 for t. From z = -10 with a direction z of 1, t is 10; a
  // negative t would put the plane behind the ray.
  const float distance = -ray.origin.z / ray.direction.z;
  if (distance < 0) return nullptr;
  // No parent is passed, because the point is in world space and would be shifted by one.
  return CreateWorldSprite(name, localScale, ray.GetPoint(distance), nullptr, sprite, sortingOrder, colour);
}

void DebugFunctions::DrawPathObliqueLaunchGizmos(const engine::Transform& transform, Vector3 targetPos,
                                                 float maxHeight) {
  if (!Allowed()) return;
  engine::Engine& e = engine::Engine::Current();
  const float gravityY = engine::PhysicsSystem::Of(e).gravity.y;
  // The list comes back empty when the throw is impossible, and the loop then draws nothing.
  // Otherwise the segments join consecutive points.
  const std::vector<Vector3> points =
      framework::UsefulFunctions::ObliquePathPoints(transform.position(), targetPos, maxHeight, kLaunchSegments, gravityY);
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], engine::Color::green(), 0);
}

void DebugFunctions::DrawArrowGizmos(Vector3 from, Vector3 to, float arrowPointSize) {
  if (!Allowed()) return;
  const Vector3 d = to - from;
  const float length = d.Magnitude();
  // A zero-length arrow has no direction and dividing by its length would be invalid, so the zero
  // vector stands in.
  const Vector3 direction = length <= 0.00001f ? Vector3{} : d / length;
  const engine::Color white = engine::Color::white();
  Line(from, to, white, 0);
  // Each head line goes back along the arrow and half as far to one side in x. For an arrow from
  // the origin to (0, 0, 2) with size 1, the left one ends at (-0.5, 0, 1).
  Line(to, to + (Vector3::left() * 0.5f - direction) * arrowPointSize, white, 0);
  Line(to, to + (Vector3::right() * 0.5f - direction) * arrowPointSize, white, 0);
}

}  // namespace devtools
