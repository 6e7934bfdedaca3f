#pragma once
// Position, rotation and scale of an object, local to its parent, with world read-outs.
// The world position, rotation and scale are kept once worked out; a change of a local value
// or of the parent drops the kept values of the object and of its descendants.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform* Find(std::string_view childName) const;  // direct child by name

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    PositionChanged();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    RotationChanged();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ScaleChanged();
  }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }

  void Translate(Vector3 d) { SetPosition(position() + d); }
  void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }
  void LookAt(Vector3 target, Vector3 up = Vector3::up());

  // A number that stays the same while neither this transform's local values nor an
  // ancestor's (nor a parent) change: a key for values worked out from the world placement.
  std::uint64_t placementStamp() const;

 private:
  friend class Engine;

  // Which world values are kept (bits of worldKept_).
  enum : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kPlacement = 8, kAll = 15 };

  // The kept values are computed the way an uncached read does (up the parent chain), so a
  // read gives the same bits whether it was kept or not.
  void PositionChanged() { Drop(kPosition | kPlacement, kPosition | kPlacement); }
  void RotationChanged() { Drop(kRotation | kPlacement, kPosition | kRotation | kPlacement); }
  void ScaleChanged() { Drop(kScale | kPlacement, kPosition | kScale | kPlacement); }
  void ParentChanged() { Drop(kAll, kAll); }
  void Drop(std::uint8_t own, std::uint8_t below) {
    if (subtreeKeeps_) DropKept(own, below);
  }
  void DropKept(std::uint8_t own, std::uint8_t below);
  void Kept(std::uint8_t bit) const;

  GameObject& owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable Vector3 worldPosition_{};
  mutable Quaternion worldRotation_{};
  mutable Vector3 worldScale_{1, 1, 1};
  mutable std::uint64_t placementStamp_ = 0;
  mutable std::uint8_t worldKept_ = 0;
  // Set when this transform or a descendant keeps a world value; every ancestor of a
  // transform that has it set has it set too, so a drop stops where it is clear.
  mutable bool subtreeKeeps_ = false;
};

}  // namespace engine
