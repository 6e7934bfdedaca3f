/*
 * Turns a click on a text into opening the link under the pointer, through whichever ITextLinks is
 * connected at that moment.
 */
#include "framework/ui/open_hyperlinks.h"

#include "engine/core/game_object.h"
#include "framework/ui/text_links.h"

namespace framework {

engine::ui::Text* OpenHyperlinks::PLabel() {
  if (!looked_) {
    // Set before the lookup, so a missing text is remembered too.
    looked_ = true;
    pLabel_ = GetComponent<engine::ui::Text>();
  }
  return pLabel_.Get();
}

void OpenHyperlinks::OnPointerClick(engine::ui::PointerEventData& data) {
  engine::ui::Text* label = PLabel();
  ITextLinks* links = ITextLinks::Connected();
  if (!label || !links) return;
  if (std::optional<std::string> link = links->LinkAt(*label, data.position)) links->OpenURL(*link);
}

}  // namespace framework
