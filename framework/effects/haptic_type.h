#pragma once
// The haptic kinds, valued as the device library's own list and passed through unchanged.
namespace framework {

enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

}  // namespace framework
