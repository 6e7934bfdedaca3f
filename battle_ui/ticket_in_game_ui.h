#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace battle_ui {

// The ticket badge: shown while at least one ticket is held.
class TicketInGameUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ticketObject;
  engine::Ref<engine::ui::Text> labelTicketAmount;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

 private:
  engine::EventToken token_ = 0;
  bool subscribed_ = false;
};

}  // namespace battle_ui
