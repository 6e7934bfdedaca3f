#include "battle/floating_text_manager.h"

#include "battle/floating_text.h"
#include "battle/floating_text_pooler.h"

namespace battle {

void FloatingTextManager::Awake() { _floatingTextPooler = FloatingTextPooler::Instance(); }

void FloatingTextManager::Update() {
  FloatingTextPooler* pooler = _floatingTextPooler.Get();
  if (!pooler) return;
  const auto& active = pooler->ActiveTexts();
  for (const auto& t : active)
    if (FloatingText* text = t.Get()) text->Move();
  // Last to first: a release removes its entry from the list.
  for (std::size_t i = active.size(); i-- > 0;)
    if (FloatingText* text = active[i].Get()) text->CheckRelease();
}

}  // namespace battle
