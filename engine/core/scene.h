#pragma once
// Scenes: named sets of root objects, built by registered builder functions and loaded
// asynchronously (progress over frames, activation that can be held).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int handle) : engine_(engine), name_(std::move(name)), handle_(handle) {}
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  Engine& engine() const { return engine_; }

  // A new root object in this scene.
  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  Engine& engine_;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool v) { allowActivation_ = v; }
  const std::string& sceneName() const { return scene_; }
  bool isUnload() const { return unload_; }

 private:
  friend class Engine;
  std::string scene_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  bool unload_ = false;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
  int framesLoading_ = 0;
};

}  // namespace engine
