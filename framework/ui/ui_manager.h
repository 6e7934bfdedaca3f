#pragma once
// The menu's interface hub: hands out the gem counter, the piggy bank, the bundle carousel,
// the tutorial overlay and the map card list, and clears the popup queue when the menu
// starts. Each piece is found among the hub's children (inactive ones included) on first use
// and cached while it lives.
//
// The pieces' types belong to the menu and the currency display; the lookups are templates
// whose default argument names that type, so they are compiled where the type is complete:
//   if (auto* c = UIManager::Instance()->CurrencyUI()) ...   // with currency_ui.h included
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace menu {
class PiggyBank;
class BundleManager;
}  // namespace menu
namespace battle_ui {
class FtueUI;
}

namespace framework {

class CurrencyUI;
struct MapCardManagerSO;  // framework/ui/map_card_so.h

class UIManager : public Singleton<UIManager> {
 public:
  std::shared_ptr<MapCardManagerSO> mapCardManager;  // scene setting

  template <class T = framework::CurrencyUI>
  T* CurrencyUI() {
    return Piece<T>(currencyUI_, "CurrencyUI missing !");
  }
  template <class T = battle_ui::FtueUI>
  T* FtueUI() {
    return Piece<T>(ftueUI_, "FtueUI missing !");
  }
  template <class T = menu::PiggyBank>
  T* PiggyBank() {
    return Piece<T>(piggyBank_, nullptr);
  }
  template <class T = menu::BundleManager>
  T* BundleManager() {
    return Piece<T>(bundleManager_, nullptr);
  }

  void Start() override;

 private:
  template <class T>
  T* Piece(engine::Ref<engine::Component>& cache, const char* missingLine) {
    if (!cache) {
      T* found = gameObject().GetComponentInChildren<T>(true);
      cache = found;
      if (!found && missingLine) engine::log::Info(missingLine);
    }
    return static_cast<T*>(cache.Get());
  }

  engine::Ref<engine::Component> currencyUI_, ftueUI_, piggyBank_, bundleManager_;
};

}  // namespace framework
