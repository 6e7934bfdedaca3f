/*
 * Shows a number that rises and fades, then returns to its pool. Init writes the text and fixes
 * the start and end points from the current position, so the object must be in place first. Move
 * advances the age and derives position and alpha from it, CheckRelease hands the text back once
 * the duration is reached, and OnDisable clears the age for the next use.
 */
#include "battle/floating_text.h"

#include <algorithm>
#include <cmath>

#include "battle/floating_text_manager.h"
#include "battle/floating_text_pooler.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace battle {

// Rounds to the nearest whole number with halves away from zero: 12.5 shows as 13 and 0.4 as 0.
std::string FloatingText::FormatPower(float power) { return std::to_string(std::lround(power)); }

void FloatingText::Awake() {
  _floatingTextManager = FloatingTextManager::Instance();
  if (!text) text = GetComponentInChildren<engine::ui::Text>(true);
}

// Looks the manager up again while the reference is empty, which covers a manager that appears
// after Awake.
FloatingTextManager* FloatingText::Manager() {
  if (!_floatingTextManager) _floatingTextManager = FloatingTextManager::Instance();
  return _floatingTextManager.Get();
}

void FloatingText::Init(const battle::Damage& damage) {
  Init(damage.DamagePower, damage.Color);
  if (engine::ui::Text* t = text.Get()) {
    // Both cases set size and style, because a reused text still has those of its last showing.
    t->SetFontSize(damage.IsCritical ? kCriticalSize : kNormalSize);
    t->SetFontStyle(damage.IsCritical ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal);
  }
}

void FloatingText::Init(float amount, engine::Color color) {
  color_ = color;
  if (engine::ui::Text* t = text.Get()) {
    t->SetText(FormatPower(amount));
    t->SetColor(color);
  }
  FloatingTextManager* m = Manager();
  _startPos = transform().position();
  _endPos = _startPos + engine::Vector3::up() * (m ? m->FloatHeight() : 0.f);
}

void FloatingText::Move() {
  FloatingTextManager* m = Manager();
  if (!m) return;
  _elapsedLifeTime += engine().time().deltaTime;
  float duration = m->Duration();
  // A duration of zero or less takes the curve at its end instead of dividing by it.
  float a = m->MoveCurve().Evaluate(duration > 0 ? _elapsedLifeTime / duration : 1.f);
  if (engine::ui::Text* t = text.Get()) {
    // The fade scales the colour's own alpha, so a transparent colour stays invisible.
    engine::Color c = color_;
    c.a = color_.a * (1 - a);
    t->SetColor(c);
  }
  // The clamp keeps a curve that leaves the range 0 to 1 from carrying the text beyond its start
  // or end point.
  transform().SetPosition(_startPos + (_endPos - _startPos) * std::clamp(a, 0.f, 1.f));
}

void FloatingText::CheckRelease() {
  FloatingTextManager* m = Manager();
  if (m && _elapsedLifeTime >= m->Duration())
    if (FloatingTextPooler* pooler = FloatingTextPooler::Instance()) pooler->ReleaseFloatingText(*this);
}

void FloatingText::OnDisable() { _elapsedLifeTime = 0; }

}  // namespace battle
