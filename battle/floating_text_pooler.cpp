/*
 * Creates a pool of floating numbers from a template and lends them out. Spawn takes one, places
 * it, fills it in and lists it as active; ReleaseFloatingText takes it off the list and gives it
 * back. Awake has to run first, because Spawn returns null while there is no pool.
 */
#include "battle/floating_text_pooler.h"

#include "battle/floating_text.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace battle {

void FloatingTextPooler::Awake() {
  _floatingTextPool = std::make_unique<Pool>(
      [this]() -> engine::Ref<FloatingText> {
        // An unset template yields an empty Ref, which Spawn turns into a null result.
        if (!floatingTextTemplate) return {};
        engine::GameObject& o = engine().Instantiate(floatingTextTemplate, &gameObject(), "FloatingText");
        FloatingText* text = o.GetComponent<FloatingText>();
        if (!text) engine::log::Error("FloatingTextPooler: the template has no FloatingText");
        return text;
      },
      [](engine::Ref<FloatingText>& t) {
        if (t) t->gameObject().SetActive(true);
      },
      [](engine::Ref<FloatingText>& t) {
        if (t) t->gameObject().SetActive(false);
      },
      [this](engine::Ref<FloatingText>& t) {
        if (t) engine().Destroy(&t->gameObject());
      },
      true, 10, 10000);
  _activeTexts.reserve(64);
}

FloatingText* FloatingTextPooler::Spawn(engine::Vector3 position, const battle::Damage& damage) {
  if (!_floatingTextPool) return nullptr;
  engine::Ref<FloatingText> ref = _floatingTextPool->Get();
  FloatingText* text = ref.Get();
  if (!text) return nullptr;
  text->transform().SetPosition(position);
  text->Init(damage);
  _activeTexts.push_back(ref);
  return text;
}

void FloatingTextPooler::ReleaseFloatingText(FloatingText& text) {
  // Erasing shifts only the later entries, so the manager can release texts while it walks the
  // same list from last to first.
  for (std::size_t i = _activeTexts.size(); i-- > 0;)
    if (_activeTexts[i].Get() == &text) {
      _activeTexts.erase(_activeTexts.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  if (_floatingTextPool) _floatingTextPool->Release(engine::Ref<FloatingText>(&text));
}

}  // namespace battle
