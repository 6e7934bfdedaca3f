#pragma once
// One player action, one write: every stored value written while a SaveGroup lives (a claim
// and its reward, a spend and what it buys, a level's end and its pay) reaches the settings
// store in one commit when the outermost group ends, so a kill leaves all of it or none.
// Groups nest. Reads see the writes at once, as without a group.
//
//   {
//     framework::SaveGroup purchase;
//     GameEconomy::SpendMoney(price);
//     WeaponLevelSaver::Save(name, level + 1);
//   }
#include "engine/core/engine.h"
#include "engine/storage/settings.h"

namespace framework {

class SaveGroup {
 public:
  SaveGroup() : group_(engine::Engine::Current().settings()) {}
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

 private:
  engine::Settings::Transaction group_;
};

}  // namespace framework
