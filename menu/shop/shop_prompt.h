#pragma once
// A bundle offer popup of the menu: the bundle's picture, title, discount and a row per item.
// Its view button takes the player to the bundle in the shop; every button closes it with the
// menu's rules.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shared_ui/game_panel.h"

namespace menu {

class BundleContentRow : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> ContentText;
  engine::Ref<engine::ui::Image> ContentBackgroundImage, ContentImage;
};

class ShopPrompt : public shared_ui::GamePanel {
 public:
  engine::Ref<engine::GameObject> bundle;  // the bundle picture, scaled in
  engine::Ref<engine::ui::Image> bundleImage, bundleBackgroundImage, promptBackgroundImage;
  engine::Ref<engine::ui::Text> titleText, percentageText;
  engine::Ref<engine::GameObject> contentParentTransform, percentageTransform;
  engine::Ref<engine::ui::Button> viewButton, backgroundButton, xButton;

  const std::string& BundleOfferId() const { return bundleOfferId_; }
  void SetBundleOfferId(std::string id) { bundleOfferId_ = std::move(id); }
  void SetViewButtonAction(std::function<void()> action);
  const std::vector<engine::Ref<BundleContentRow>>& rows() const { return rows_; }
  void AddRow(BundleContentRow* row) { rows_.emplace_back(row); }

  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press(bool view);
  std::string bundleOfferId_;
  std::vector<std::function<void()>> viewActions_;
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ui::ListenerId>> listeners_;
  std::vector<engine::Ref<BundleContentRow>> rows_;
};

}  // namespace menu
