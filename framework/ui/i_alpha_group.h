#pragma once
// What a toast box needs of the component that fades all graphics under it together
// (AlphaGroup): set the group's alpha as a fraction of each graphic's full alpha.
namespace framework {

class IAlphaGroup {
 public:
  virtual ~IAlphaGroup() = default;
  virtual void SetAlpha(float value) = 0;
};

}  // namespace framework
