#include "framework/ui/open_hyperlinks.h"

#include "engine/core/game_object.h"
#include "framework/core/hooks.h"

namespace framework {

engine::ui::Text* OpenHyperlinks::PLabel() {
  if (!looked_) {
    looked_ = true;
    pLabel_ = GetComponent<engine::ui::Text>();
  }
  return pLabel_.Get();
}

void OpenHyperlinks::OnPointerClick(engine::ui::PointerEventData& data) {
  engine::ui::Text* label = PLabel();
  if (!label || !Hooks::LinkAt) return;
  std::optional<std::string> link = Hooks::LinkAt(*label, data.position);
  if (link && Hooks::OpenURL) Hooks::OpenURL(*link);
}

}  // namespace framework
