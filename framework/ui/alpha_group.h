#pragma once
// Fades every graphic under an object together: each keeps its own full alpha, and the group's
// alpha is a fraction of it. The full alphas are taken at the first SetAlpha (or Setup) and
// again only by SetCurrentAlphaValue.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "framework/ui/i_alpha_group.h"

namespace framework {

class AlphaGroup : public engine::Component, public IAlphaGroup {
 public:
  // ---- scene fields
  bool includeSelf = false;
  std::vector<engine::Ref<engine::ui::Graphic>> excludeList;

  // Every graphic of the object and its children (inactive ones too), less the object's own
  // unless includeSelf, less the excluded ones; then their current alphas as full alphas.
  void Setup();
  void SetCurrentAlphaValue();
  void SetAlpha(float value) override;
  void Add(engine::ui::Graphic& graphic);
  void Remove(engine::ui::Graphic& graphic);
  // Editor test commands.
  void Aplha1Test() { SetAlpha(1); }
  void Aplha0Test() { SetAlpha(0); }

  bool IsSetUp() const { return isSetUp_; }
  const std::vector<engine::Ref<engine::ui::Graphic>>& graphics() const { return graphics_; }
  const std::vector<float>& graphicAlphas() const { return graphicAlphas_; }

 private:
  std::vector<engine::Ref<engine::ui::Graphic>> graphics_;
  std::vector<float> graphicAlphas_;
  bool isSetUp_ = false;
};

}  // namespace framework
