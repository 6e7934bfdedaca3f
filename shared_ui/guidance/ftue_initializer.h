#pragma once
// Starts a scene's guidance track when it is created, then sets the track's properties.
#include <memory>

#include "engine/core/component.h"
#include "framework/flow/ftue_type.h"

namespace battle {
struct WeaponInGameStatData;
}

namespace shared_ui {

class FTUEInitializer : public engine::Component {
 public:
  framework::FTUEType ftueType = framework::FTUEType::InGame;  // scene data
  framework::FTUEType FTUEType() const { return ftueType; }

  void Awake() override;
  virtual void SetProperties() {}
};

// The tutorial level's initializer: the level is played with the tutorial's weapon.
class FTUEInGameInitializer : public FTUEInitializer {
 public:
  std::shared_ptr<battle::WeaponInGameStatData> weaponInGameStatData;  // scene data
  void SetProperties() override;
};

}  // namespace shared_ui
