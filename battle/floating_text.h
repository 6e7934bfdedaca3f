#pragma once
// One floating damage number: it rises from where it was shown and fades, then the manager
// hands it back to the pool.
#include "battle/damage.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
class Text;
}

namespace battle {

class FloatingTextManager;

class FloatingText : public engine::Component {
 public:
  static constexpr float kNormalSize = 3;
  static constexpr float kCriticalSize = 5;

  engine::Ref<engine::ui::Text> text;

  void Init(const battle::Damage& damage);
  void Init(float amount, engine::Color color);
  void Move();
  void CheckRelease();
  void Reset() { _elapsedLifeTime = 0; }

  float ElapsedLifeTime() const { return _elapsedLifeTime; }
  // The whole-number text of a damage power ("12.6" shows 13; halves away from zero).
  static std::string FormatPower(float power);

  void Awake() override;
  void OnDisable() override;

 private:
  FloatingTextManager* Manager();
  engine::Ref<FloatingTextManager> _floatingTextManager;
  float _elapsedLifeTime = 0;
  engine::Vector3 _startPos{}, _endPos{};
  engine::Color color_ = engine::Color::white();  // as given; the fade scales its alpha
};

}  // namespace battle
