#pragma once
// The consent prompt shown during the handshake when the backend asks for it; the handshake
// waits until its accept button was pressed.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "services/backend/backend_responses.h"

namespace services {

class CompliancePrompt : public engine::Component {
 public:
  // Settings.
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::Text> header;
  engine::Ref<engine::ui::Text> header_content;
  engine::Ref<engine::ui::Text> accept_button_text;
  engine::Ref<engine::ui::Button> accept_button;

  engine::Event<> OnPlayButtonPressed;

  bool IsAcceptGDPR() const { return isAcceptGDPR; }
  // Shows the USER answer's texts (the screen-space canvas needs no camera here).
  void Setup(const ComplianceContent& content);
  void PlayButtonPressed();
  void Awake() override;

  static void BuildTemplate(engine::GameObject& root);

 private:
  bool isAcceptGDPR = false;
};

}  // namespace services
