/*
 * Keeps stackList as an ordered chain, bottom first, in which Update moves each object toward the
 * one before it. Additions run in a single routine that places each new object at the current top.
 * Additions and removals pass through SetCollectablesIndex, which renumbers the objects and raises
 * OnStackListUpdated. Objects may be destroyed from outside, so methods that index the list call
 * Prune first.
 */
#include "framework/effects/collectible_stack_handler.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace framework {

using engine::Quaternion;
using engine::Vector3;

void CollectibleStackHandler::Awake() {
  // The direction is worked out once here; a later change of CollectWay does not reach wayVector.
  // The member hides the enum of the same name, hence the framework:: prefix.
  switch (CollectWay) {
    case framework::CollectWay::up: wayVector = {0, 1, 0}; break;
    case framework::CollectWay::back: wayVector = {0, 0, -1}; break;
    case framework::CollectWay::forward: wayVector = {0, 0, 1}; break;
    case framework::CollectWay::left: wayVector = {-1, 0, 0}; break;
    case framework::CollectWay::right: wayVector = {1, 0, 0}; break;
  }
}

void CollectibleStackHandler::Prune() {
  std::erase_if(stackList, [](const engine::Ref<StackObject>& s) { return !s; });
}

void CollectibleStackHandler::SetCollectablesIndex() {
  Prune();
  for (size_t i = 0; i < stackList.size(); ++i) stackList[i]->SetStackIndex(static_cast<int>(i));
  OnStackListUpdated.Raise();
}

// Being const, this cannot prune, so it walks down past destroyed entries to the highest live one.
// An empty stack gives the anchor's position, or the handler's own without an anchor.
Vector3 CollectibleStackHandler::LastCollectablePos() const {
  for (auto it = stackList.rbegin(); it != stackList.rend(); ++it)
    if (*it) return (*it)->transform().position();
  engine::GameObject* anchor = initTransform.Get();
  return anchor ? anchor->transform().position() : transform().position();
}

void CollectibleStackHandler::AddCollectableAsync(int amount) {
  // A new request replaces the running one: what the earlier call had not yet added is dropped.
  if (addRoutine_) addRoutine_.Kill();
  if (!isActiveAndEnabled()) return;
  addRoutine_ = StartRoutine(Add(amount));
}

engine::Routine CollectibleStackHandler::Add(int amount) {
  for (int i = 0; i < amount; ++i) {
    Vector3 at = LastCollectablePos();
    engine::GameObject& g = engine().Instantiate(stackObject, nullptr, "StackObject");
    g.transform().SetPosition(at);
    g.transform().SetRotation(Quaternion::identity());
    if (auto* s = g.GetComponent<StackObject>()) {
      stackList.emplace_back(s);
      SetCollectablesIndex();
    } else {
      engine::log::Error("CollectibleStackHandler: the stack object has no StackObject", name());
      engine().Destroy(&g);
    }
    // The wait follows the last object too, so a wave starts 0.08 s after the final addition.
    co_await engine::WaitSeconds(0.08f, engine::TimeStream::Real);
  }
  if (isMexicanWaveOn) DoMexicanWave();
}

void CollectibleStackHandler::DoMexicanWave() {
  Prune();
  int n = count();
  // The top object has i = 0 and no delay. With 30 objects and a rate of 15 the bottom one waits
  // 29 / 15, about 1.93 s.
  for (int i = 0; i < n; ++i) stackList[n - 1 - i]->CollectAnimation(static_cast<float>(i) / mexicanWaveDelayRate);
}

void CollectibleStackHandler::RemoveAtGivenIndexOfList(int index) {
  Prune();
  if (index < 0 || index >= count()) {
    engine::log::Error("CollectibleStackHandler: no stack object at " + std::to_string(index), name());
    return;
  }
  // Keeps a handle to the object, which is still needed for Pop after its list entry is erased.
  // Objects above drop one index and close the gap in Update.
  engine::Ref<StackObject> s = stackList[index];
  engine::KillTweens(s->model());
  engine::KillTweens(s->transform());
  stackList.erase(stackList.begin() + index);
  s->Pop();
  SetCollectablesIndex();
}

void CollectibleStackHandler::RemoveAtFromGivenIndexOfList(int index) {
  // Comes before the range checks, so even an index above the top stops a running addition.
  if (addRoutine_) addRoutine_.Kill();
  Prune();
  int top = count() - 1;
  if (index > top) return;
  if (index < 0) {
    engine::log::Error("CollectibleStackHandler: no stack object at " + std::to_string(index), name());
    return;
  }
  if (index == top) {
    engine::Ref<StackObject> s = stackList[index];
    stackList.erase(stackList.begin() + index);
    engine::KillTweens(s->model());
    s->Pop();
    SetCollectablesIndex();
    return;
  }
  // Going from the top down keeps the lower indexes valid while erasing. Five objects and index 2
  // remove 4, 3 and 2, raising the update event three times.
  for (int i = top; i >= index; --i) {
    stackList.erase(stackList.begin() + i);  // left loose in the scene
    SetCollectablesIndex();
  }
}

void CollectibleStackHandler::Update() {
  Prune();
  // At speed 10 a frame of 0.02 s covers 0.2 of the gap. A frame of 0.2 s would give 2; the clamp
  // makes it 1, so the object lands on its target instead of passing it.
  float t = std::clamp(smoothSpeed * engine().time().deltaTime, 0.f, 1.f);
  engine::GameObject* anchor = initTransform.Get();
  for (size_t i = 0; i < stackList.size(); ++i) {
    engine::Transform& self = stackList[i]->transform();
    Vector3 targetPos;
    Quaternion targetRot;
    if (i == 0) {
      const engine::Transform& a = anchor ? anchor->transform() : transform();
      targetPos = a.position();
      targetRot = a.rotation();
    } else {
      // The one below, as already moved in this step: the lag grows with the height.
      const engine::Transform& below = stackList[i - 1]->transform();
      // wayVector is added without the rotation below, so turning the anchor turns the objects but
      // not the line they stack along.
      targetPos = below.position() + wayVector * distance;
      targetRot = below.rotation();
    }
    self.SetRotation(Quaternion::Slerp(self.rotation(), targetRot, t));
    self.SetPosition(Vector3::Lerp(self.position(), targetPos, t));
  }
}

}  // namespace framework
