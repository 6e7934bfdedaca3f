#pragma once
// Base of everything the engine owns (objects and components) and the weak handle that
// reads as empty once its target is destroyed.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

struct ObjectLink {
  Object* target = nullptr;  // cleared when the object is destroyed
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::int64_t InstanceId() const { return id_; }
  const std::shared_ptr<ObjectLink>& Link() const { return link_; }

 private:
  std::shared_ptr<ObjectLink> link_;
  std::int64_t id_;
};

// Weak handle: Get() is null once the target has been destroyed. Works for interfaces too,
// as long as the pointee is (also) an engine Object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (!p) return;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>)
      o = p;
    else
      o = dynamic_cast<const Object*>(p);
    if (o) link_ = o->Link();
    else ptr_ = nullptr;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

  T* Get() const { return link_ && link_->target ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { ptr_ = nullptr; link_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLink> link_;
};

// True when the object behind a raw pointer is gone (the engine's destroyed-object test
// needs the link, so callers holding raw pointers should hold Refs instead).
template <class T>
bool IsAlive(const Ref<T>& r) {
  return r.Get() != nullptr;
}

}  // namespace engine
