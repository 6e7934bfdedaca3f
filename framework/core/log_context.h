#pragma once
// The scene object a console line is about. Its text is the object's name (empty for none).
#include <cstddef>
#include <string>
#include <type_traits>

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace framework {

class LogContext {
 public:
  LogContext(std::nullptr_t) {}
  LogContext(const engine::GameObject* object);
  LogContext(const engine::Component* component);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// True for the arguments that name a context rather than a value to print.
template <class T>
inline constexpr bool IsLogContext = std::is_convertible_v<const std::decay_t<T>&, LogContext>;

}  // namespace framework
