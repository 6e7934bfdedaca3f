#pragma once
// Keeps the two arrows of a snapping carousel of bundle cards up to date: none with fewer than
// two cards, only "next" on the first, only "previous" on the last, both in between.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"

namespace menu {

class FirstTwoBundle : public engine::Component {
 public:
  engine::Ref<engine::GameObject> arrowPrev, arrowNext;

  engine::ui::ScrollSnap* snap() const { return snap_.Get(); }
  void UpdateArrows();

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::ui::ScrollSnap> snap_;
};

}  // namespace menu
