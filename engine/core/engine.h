#pragma once
// The engine: owns the scenes, the clocks, the routine scheduler, the settings store,
// the data assets, the random source and the systems (input, physics, tweens, drawing)
// and steps them in one documented frame order:
//   1 main-thread messages  2 input  3 start  4 physics  5 update  6 routines
//   7 tweens  8 late update  9 scene loading, deferred destruction, end-of-frame systems
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/time/pause.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

class Settings;
class Assets;
class AppConfig;
class WebClient;

enum class Phase { Input, Physics, Tweens, EndOfFrame };

// A per-frame service of the engine (input routing, physics, tweens, drawing).
class System {
 public:
  virtual ~System() = default;
  virtual void Tick(Engine& engine) = 0;
};

struct EngineOptions {
  std::filesystem::path dataFolder;   // required: settings and files live here
  std::filesystem::path assetsRoot;   // empty: the built-in assets folder
  std::optional<std::uint64_t> seed;  // empty: a seed from the device
  float fixedStep = 1.0f / 60.0f;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine, for the game's static classes. Set by the newest Engine.
  static Engine& Current();
  static bool HasCurrent();

  // ---- the frame loop
  void Step();                 // one fixed step
  void Step(float realDelta);  // one frame of the given real length
  void RunFrames(int frames);
  // Steps until the predicate holds (checked before each frame); false if maxFrames ran out.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
  void RunSeconds(float realSeconds);
  // Headless runs: before each frame, wait (wall time, bounded by the requests' own timeouts)
  // for the answers of the web requests in flight, so game time never outruns outside work
  // and a seeded run reproduces. Off by default (tests pump the clock themselves).
  void SetAwaitWebAnswers(bool await) { awaitWebAnswers_ = await; }

  const Time& time() const { return time_; }
  // The time scale in force: 0 while any pause reason is held, else the game's own scale.
  float timeScale() const { return time_.timeScale; }
  void Pause(PauseReason reason);
  void Resume(PauseReason reason);
  bool IsPaused() const { return pauses_ != 0; }
  bool IsPaused(PauseReason reason) const { return (pauses_ & Bit(reason)) != 0; }
  // Releases the reasons that belong to the loaded scenes (a single-mode load does it too).
  void ReleaseScenePauses();
  // The game's own scale (1 normally; slow motion below 1), in force while nothing pauses.
  void SetGameTimeScale(float scale);
  float gameTimeScale() const { return gameTimeScale_; }
  float fixedStep() const { return options_.fixedStep; }

  // ---- application
  int targetFrameRate = -1;
  bool neverSleep = false;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool hasFocus() const { return focus_; }
  void SetFocus(bool focus);  // calls OnApplicationFocus on every live component
  void SetPause(bool paused);
  Event<bool> focusChanged;
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr, std::string name = "Object");
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* s : SearchOrder())
      for (auto& r : s->roots_)
        if (!r->destroyPending_)
          if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : SearchOrder())
      for (auto& r : s->roots_)
        if (!r->destroyPending_)
          for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }
  GameObject* FindWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;  // an active root or descendant by name

  // ---- scenes
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> RegisteredScenes() const;
  // Null (and an error line) for a scene that is not registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  Scene* activeScene() const { return active_; }
  Scene* GetSceneByName(std::string_view name) const;
  std::vector<Scene*> loadedScenes() const;
  Scene& persistentScene() { return *persistent_; }
  Event<Scene&> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  int framesPerLoad = 2;  // frames an asynchronous load takes to reach 0.9

  // ---- routines
  RoutineScheduler& routines() { return scheduler_; }

  // ---- services
  MainThreadQueue& mainThread() { return mainThread_; }
  Random& random() { return random_; }
  Settings& settings() { return *settings_; }
  Assets& assets() { return *assets_; }
  const AppConfig& config() const { return *config_; }
  WebClient& web();
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

  // Systems are owned by the engine and ticked in their phase, in the order added.
  void AddSystem(Phase phase, std::unique_ptr<System> system);
  template <class T>
  T* GetSystem() const {
    // Asked for every frame by many components: the answer is kept by a slot per type.
    static const std::size_t slot = NextSystemSlot();
    if (slot < systemsBySlot_.size() && systemsBySlot_[slot].known) return static_cast<T*>(systemsBySlot_[slot].system);
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    System* found = it == systemsByType_.end() ? nullptr : it->second;
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1);
    systemsBySlot_[slot] = {found, true};
    return static_cast<T*>(found);
  }
  template <class T>
  T& EnsureSystem(Phase phase) {
    if (T* s = GetSystem<T>()) return *s;
    auto p = std::make_unique<T>();
    T& ref = *p;
    AddSystem(phase, std::move(p));
    return ref;
  }

  std::size_t objectCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;
  friend class Transform;

  void Reparent(GameObject& object, GameObject* newParent);
  std::vector<Scene*> SearchOrder() const;
  GameObject* FindFirstActive(const std::function<bool(const GameObject&)>& match) const;
  void RunSystems(Phase phase);
  void ProcessSceneOperations();
  void ProcessDestroyQueue();
  void DestroyNow(GameObject* object);
  void UnloadScene(Scene* scene);

  // lifecycle plumbing used by GameObject and Component
  bool constructing() const { return constructing_ > 0; }
  void BeginConstruct() { ++constructing_; }
  void EndConstruct();
  void Activate(GameObject& object);    // awake + enable what became active
  void Deactivate(GameObject& object);  // disable what became inactive, end its routines
  void AwakeAndEnable(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  bool CallOnDestroy(GameObject& object);
  void EndComponent(Component& component);  // disable, end routines, OnDestroy once
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);

  EngineOptions options_;
  Time time_;
  static constexpr std::uint32_t Bit(PauseReason r) { return 1u << static_cast<unsigned>(r); }
  void ApplyTimeScale();
  std::uint32_t pauses_ = 0;
  bool awaitWebAnswers_ = false;
  float gameTimeScale_ = 1;
  RoutineScheduler scheduler_;
  MainThreadQueue mainThread_;
  Random random_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<AppConfig> config_;
  std::unique_ptr<WebClient> web_;

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, in load order
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;

  std::vector<Component*> updateList_;  // enabled components, in enable order
  // The enabled components whose class has its own Update / LateUpdate, in enable order.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingActivate_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  int constructing_ = 0;
  std::uint64_t structureSerial_ = 0;  // a new value whenever a child or a component is added
  bool focus_ = true;
  bool quitRequested_ = false;
  bool inUpdateLoop_ = false;
  bool updateListDirty_ = false;

  std::map<Phase, std::vector<std::unique_ptr<System>>> systems_;
  std::map<std::type_index, System*> systemsByType_;
  struct KeptSystem {
    System* system = nullptr;
    bool known = false;
  };
  mutable std::vector<KeptSystem> systemsBySlot_;  // emptied whenever a system is added
  static std::size_t NextSystemSlot();
};

}  // namespace engine
