#pragma once
// Raises the income multiplier of every gold pickup. Clickable while the coins cover the price.
#include "battle_ui/incremental_button_base.h"

namespace battle {
class Tent;
}

namespace battle_ui {

class IncomeButton : public IncrementalButtonBase {
 public:
  static constexpr const char* kPunchId = "incomepunch";

  engine::Ref<engine::ui::Text> levelText;  // "X " and the multiplier

  void Start() override;
  void ClickFunc() override;
  void EnableOverlay() override;
  void DisableOverlay() override;
  void ButtonState() override;
  // Also raises the multiplier to 0.2 x the new index + 1.
  void UpdatePrice() override;

  // "X 1.4": the multiplier with at most two decimals.
  static std::string MultiplierText(float value);

 private:
  engine::Ref<battle::Tent> _tent;
};

}  // namespace battle_ui
