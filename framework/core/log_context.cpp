/*
 * Takes the name when the context is built, so a later rename does not show; null leaves the text
 * empty.
 */
#include "framework/core/log_context.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace framework {

LogContext::LogContext(const engine::GameObject* object) {
  if (object) text_ = object->name();
}

LogContext::LogContext(const engine::Component* component) {
  if (component) text_ = component->name();
}

}  // namespace framework
