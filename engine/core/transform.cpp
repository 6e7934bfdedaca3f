/*
 * Works out world position, rotation and scale by walking up the parent chain, and keeps each
 * result under its bit in worldKept_. The world setters convert their value into the parent's
 * space, store it as a local value, then drop the kept values that depended on the old one. Kept
 * and DropKept maintain the subtreeKeeps_ marks between them, which lets a drop skip branches that
 * hold nothing.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_.children_[index]->transform_;
}

Transform* Transform::Find(std::string_view childName) const {
  for (auto& c : owner_.children_)
    if (c->name() == childName) return &c->transform_;
  return nullptr;
}

void Transform::Kept(std::uint8_t bit) const {
  worldKept_ |= bit;
  // Stops at the first ancestor already marked, because everything above it is marked too.
  for (const Transform* t = this; t && !t->subtreeKeeps_; t = t->parent()) t->subtreeKeeps_ = true;
}

void Transform::DropKept(std::uint8_t own, std::uint8_t below) {
  worldKept_ &= static_cast<std::uint8_t>(~own);
  bool keeps = worldKept_ != 0;
  for (auto& c : owner_.children_) {
    Transform& t = c->transform_;
    // Descendants lose the `below` set at every depth. When this object turns, its own position
    // stays kept, but theirs go.
    if (t.subtreeKeeps_) t.DropKept(below, below);
    keeps = keeps || t.subtreeKeeps_;
  }
  subtreeKeeps_ = keeps;
}

std::uint64_t Transform::placementStamp() const {
  if (!(worldKept_ & kPlacement)) {
    // One counter serves all transforms, so a stamp is not shared between them. A new number is
    // drawn only at the first read after a drop.
    static std::uint64_t next = 0;
    placementStamp_ = ++next;
    Kept(kPlacement);
  }
  return placementStamp_;
}

Vector3 Transform::lossyScale() const {
  if (worldKept_ & kScale) return worldScale_;
  Vector3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
  worldScale_ = s;
  Kept(kScale);
  return s;
}

Quaternion Transform::rotation() const {
  if (worldKept_ & kRotation) return worldRotation_;
  Quaternion q = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  worldRotation_ = q;
  Kept(kRotation);
  return q;
}

void Transform::SetRotation(Quaternion q) {
  Transform* p = parent();
  // World rotation is parent * local, so the parent's inverse goes on the left.
  localRotation_ = p ? p->rotation().Inverse() * q : q;
  RotationChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 v = local;
  // Each level scales, then rotates, then moves: scale 2, no rotation and position (1,0,0) take
  // (3,0,0) to (7,0,0).
  for (const Transform* t = this; t; t = t->parent())
    v = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, v);
  return v;
}

Vector3 Transform::position() const {
  if (worldKept_ & kPosition) return worldPosition_;
  Transform* p = parent();
  worldPosition_ = p ? p->TransformPoint(localPosition_) : localPosition_;
  Kept(kPosition);
  return worldPosition_;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vector3 d = localRotation_.Inverse() * (inParent - localPosition_);
  // A scale near zero cannot be undone; that axis becomes 0 rather than infinity.
  auto safe = [](float s) { return std::fabs(s) < kEpsilon ? 0.f : 1.f / s; };
  return {d.x * safe(localScale_.x), d.y * safe(localScale_.y), d.z * safe(localScale_.z)};
}

void Transform::SetPosition(Vector3 p) {
  Transform* par = parent();
  localPosition_ = par ? par->InverseTransformPoint(p) : p;
  PositionChanged();
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 d = target - position();
  if (d.SqrMagnitude() < kEpsilon * kEpsilon) return;
  SetRotation(Quaternion::LookRotation(d, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* np = newParent ? &newParent->owner_ : nullptr;
  if (np == owner_.parent_) return;
  for (GameObject* g = np; g; g = g->parent_)
    if (g == &owner_) return;  // would make a cycle
  // Read before the move, while the old parent chain still applies. Scale is not restored, so
  // lossyScale may differ afterwards.
  Vector3 wp = position();
  Quaternion wr = rotation();
  owner_.engine_.Reparent(owner_, np);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
  }
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene()->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  // Roots are left in their order; only children can be moved among their siblings.
  if (!owner_.parent_) return;
  auto& list = owner_.parent_->children_;
  int cur = GetSiblingIndex();
  auto item = std::move(list[cur]);
  list.erase(list.begin() + cur);
  // Clamped after the removal: with three children the list now holds two, so 1 << 30 becomes 2,
  // the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
