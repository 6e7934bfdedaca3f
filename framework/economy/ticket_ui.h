#pragma once
// The ticket count: a label with the count and objects shown only while any ticket is held.
// It follows the wallet's change event while enabled.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace framework {

class TicketUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ticketObjects;
  engine::Ref<engine::ui::Text> labelTicketAmount;

  const std::vector<engine::Ref<engine::GameObject>>& TicketObjects() const { return ticketObjects; }
  void UpdateTicketAmount();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::EventToken subscription_ = 0;
};

}  // namespace framework
