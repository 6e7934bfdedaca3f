/*
 * Recomputes the play button from the whole toggle list whenever one of the toggles reports a
 * change.
 */
#include "services/backend/main_panel.h"

namespace services {

void MainPanel::Awake() {
  engine::Ref<MainPanel> self(this);
  for (auto& t : toggleList)
    if (Toggle* toggle = t.Get())
      toggle->OnToggleChanged.Subscribe([self] {
        if (MainPanel* p = self.Get()) p->OnToggleChanged();
      });
  if (auto* b = playBtn.Get()) b->SetInteractable(false);
}

void MainPanel::OnToggleChanged() {
  bool allOn = true;
  // Refs that yield no toggle are skipped and do not hold the button back.
  for (auto& t : toggleList)
    if (Toggle* toggle = t.Get(); toggle && !toggle->IsCheck()) allOn = false;
  if (auto* b = playBtn.Get()) b->SetInteractable(allOn);
}

}  // namespace services
