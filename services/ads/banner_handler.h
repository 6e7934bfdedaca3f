#pragma once
// Shows and hides the bottom banner, which shows only while ads are enabled.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace services {

class BannerHandler : public engine::Component {
 public:
  static constexpr int kSortingOrder = 1004;

  // Shows the banner when value is true and ads are enabled; otherwise hides it.
  void SetBannerActive(bool value);
  void OnBannerLoaded();
  bool isBannerLoaded() const { return _isBannerLoaded; }

  // A placeholder canvas "BannerCanvas" with a bottom-centred image "BannerImage".
  void CreateBannerCanvas();
  engine::GameObject* bannerCanvas() const { return bannerCanvas_.Get(); }

 private:
  engine::Ref<engine::GameObject> bannerCanvas_;
  bool _isBannerLoaded = false;
};

}  // namespace services
