#pragma once
// Loads the stored ticket count into the wallet when its scene starts. It belongs in the
// first scene; the wallet also reads the store on its first use, so nothing is lost when a
// ticket is spent or earned before this has run.
#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace framework {

class SaveManager : public engine::Component {
 public:
  void Start() override;
  engine::Routine Load();

 private:
  engine::Routine Run();
};

}  // namespace framework
