#pragma once
// The showing step: every drawn card laid out at once; a second later a tap continues.
#include <vector>

#include "engine/core/event.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/chests/opened_card_panel.h"

namespace shared_ui {

class ChestSeqShowCards : public ChestSequence {
 public:
  static constexpr float kTapDelay = 1;  // real seconds

  std::vector<engine::Ref<OpenedCardPanel>> CardPanels;

  void OnEnable() override;
  void OnDisable() override;
  void OpenPanel() override;
  // The tap listener: ends the step.
  void Restart();

 protected:
  engine::Routine Guide() override;

 private:
  engine::Routine ListenLater();
  engine::EventToken tapToken_ = 0;
};

// The level's showing step: the same.
class ChestSeqInGameShowCards : public ChestSeqShowCards {};

}  // namespace shared_ui
