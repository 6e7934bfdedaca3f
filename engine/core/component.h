#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in the documented
// frame order (docs/architecture.md); routines it starts end with its object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider;
class Routine;
struct RoutineState;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  void Kill();  // ends it now (its locals are destroyed)
  explicit operator bool() const { return Running(); }
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  bool hasGameObject() const { return owner_ != nullptr; }  // false only before it is added
  Transform& transform() const;
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool destroyed() const { return destroyed_; }  // OnDestroy has run (lookups skip it)
  // The number of its class for lookups by type (engine/core/component_cast.h).
  std::uint32_t classSlot() const { return classSlot_; }

  // Starts at once and runs to its first wait. Refused (logged) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  std::size_t RunningRoutineCount() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  int updateIndex_ = -1;
  int updaterIndex_ = -1;      // in the engine's Update list
  int lateUpdaterIndex_ = -1;  // in the engine's LateUpdate list
  std::uint32_t classSlot_ = 0;  // set when attached (0: not yet)
  // Whether its class has its own Update / LateUpdate (set when attached); a class that
  // keeps the empty ones is left out of those passes.
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
