#pragma once
// On a text with links: a click opens the link under the pointer in the browser; a click
// beside every link does nothing.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace framework {

class OpenHyperlinks : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::ui::Text* PLabel();  // the text on this object, looked up once
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 private:
  engine::Ref<engine::ui::Text> pLabel_;
  bool looked_ = false;
};

// Brings its object in front of its siblings when it starts.
class StorePromptIndexSetter : public engine::Component {
 public:
  void Start() override { transform().SetAsLastSibling(); }
};

}  // namespace framework
