#pragma once
// One object of a collectible stack: its visible model and its place in the stack.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace framework {

class StackObject : public engine::Component {
 public:
  engine::Ref<engine::GameObject> modelHolder;  // the model's transform; its own object when empty

  int stackIndex() const { return stackIndex_; }
  void SetStackIndex(int i) { stackIndex_ = i; }

  // After delay (game time): the model swells to 1.5 over 0.15 s (in-quart) and back to 1
  // over 0.15 s (out-quart).
  void CollectAnimation(float delay);
  void Pop();  // destroys the object
  engine::Transform& model();

 private:
  int stackIndex_ = 0;
};

}  // namespace framework
