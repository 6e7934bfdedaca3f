#pragma once
// The returning steps that end an opening: the level chest flies back to its place and
// stays opened; the large chest goes back to the choice; the menu chest simply ends; the
// bundle chest moves the bundle opener on to its next chest.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "shared_ui/chests/chest_sequence.h"
#include "shared_ui/chests/opened_card_panel.h"

namespace shared_ui {

class ChestSeqReturnChest : public ChestSequence {
 public:
  static constexpr float kMoveDuration = 0.5f;
  static constexpr float kPause = 0.1f;
  static constexpr float kSizeDuration = 0.3f;

  engine::Ref<engine::ui::RectTransform> chestRectTransform;  // null: the chest's own rectangle

 protected:
  engine::Routine Guide() override;

 private:
  void Finish();
};

class ChestSeqGoBackToChoosing : public ChestSequence {
 public:
  static constexpr float kMoveDuration = 0.5f;
  static constexpr float kSizeDuration = 0.3f;

  std::vector<engine::Ref<OpenedCardPanel>> CardPanels;
  engine::Ref<engine::ui::RectTransform> chestRectTransform;

 protected:
  engine::Routine Guide() override;
};

class ChestSeqMainMenuReturnChest : public ChestSequence {
 protected:
  engine::Routine Guide() override;
};

class ChestSeqMainMenuReturnChestBundle : public ChestSequence {
 protected:
  engine::Routine Guide() override;
};

}  // namespace shared_ui
