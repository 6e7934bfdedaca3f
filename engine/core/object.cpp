/*
 * Numbers objects from 1 and clears their shared link on destruction, emptying Refs.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::int64_t g_nextId = 1;
}

Object::Object() : link_(std::make_shared<ObjectLink>()), id_(g_nextId++) { link_->target = this; }

Object::~Object() { link_->target = nullptr; }

}  // namespace engine
