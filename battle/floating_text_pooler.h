#pragma once
// Hands out pooled floating numbers and keeps the list of those on screen.
#include <memory>
#include <vector>

#include "battle/damage.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_pool.h"
#include "framework/core/singleton.h"

namespace battle {

class FloatingText;

class FloatingTextPooler : public framework::Singleton<FloatingTextPooler> {
 public:
  using Pool = engine::ObjectPool<engine::Ref<FloatingText>>;

  engine::Prefab floatingTextTemplate;  // an object with a FloatingText (scene)

  const std::vector<engine::Ref<FloatingText>>& ActiveTexts() const { return _activeTexts; }
  FloatingText* Spawn(engine::Vector3 position, const battle::Damage& damage);
  void ReleaseFloatingText(FloatingText& text);
  Pool* TextPool() { return _floatingTextPool.get(); }

  void Awake() override;

 private:
  std::unique_ptr<Pool> _floatingTextPool;
  std::vector<engine::Ref<FloatingText>> _activeTexts;
};

}  // namespace battle
