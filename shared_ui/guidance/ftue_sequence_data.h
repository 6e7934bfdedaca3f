#pragma once
// One guidance track: its type and its ordered steps.
#include <vector>

#include "engine/core/object.h"
#include "framework/flow/ftue_type.h"

namespace shared_ui {

class FTUESequence;

struct FTUESequenceData {
  framework::FTUEType ftueType = framework::FTUEType::MainMenu;
  std::vector<engine::Ref<FTUESequence>> ftueSequences;
  int SequenceCount() const { return static_cast<int>(ftueSequences.size()); }
};

}  // namespace shared_ui
