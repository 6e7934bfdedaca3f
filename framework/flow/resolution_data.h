#pragma once
// Output resolution of captures and previews. Nothing in the game reads it.
namespace framework {

struct ResolutionData {
  int outputWidth = 1280;
  int outputHeight = 1600;
};

}  // namespace framework
