#pragma once
// An on/off control: a click flips it; its check graphic shows only while it is on.
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);             // listeners run when it changes
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  UIEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& data) override;
  void Awake() override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace engine::ui
