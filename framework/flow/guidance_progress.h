#pragma once
// Whether a guidance track is over, as the guidance runner above answers it (it holds the
// track's steps; scenes/ connects it). A fresh engine starts unconnected (connect after the
// Engine is built). What a caller does with nothing connected is its own fallback: the level
// records count every track as over, the first scene's hand-over reads the finished flag that
// the runner stores (PlayerPrefKeys::IsFTUEFinished).
#include "framework/flow/ftue_type.h"

namespace framework {

class IGuidanceProgress {
 public:
  virtual ~IGuidanceProgress() = default;
  virtual bool IsFTUEOver(FTUEType track) = 0;

  static IGuidanceProgress* Connected();  // null: nothing connected
  static void Connect(IGuidanceProgress* progress);
};

}  // namespace framework
