/*
 * Runs the game world: owns the scenes with their object trees and drives them frame by frame
 * through Step. Creating or showing objects leads through Activate to Awake, OnEnable and a queued
 * Start; hiding or destroying them leads through Deactivate and EndComponent to OnDisable and
 * OnDestroy. Destruction and scene changes asked for during a frame wait in queues that are worked
 * off near its end. Because hooks may change the tree at any point, the lifecycle walks go over
 * copied weak handles and check each one again before use.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/net/web_request.h"
#include "engine/storage/assets.h"
#include "engine/storage/config.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

std::uint64_t DeviceSeed() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

// Moves ownership out before erasing the slot, so the item outlives its list entry and the caller
// decides when it dies. Null when the item is not in the list.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, T* item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == item) {
      auto out = std::move(*it);
      list.erase(it);
      return out;
    }
  return nullptr;
}
}  // namespace

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), scheduler_(time_), random_(options_.seed ? *options_.seed : DeviceSeed()) {
  g_current = this;
  statics::ResetAll();
  std::error_code ec;
  std::filesystem::create_directories(options_.dataFolder, ec);
  settings_ = Settings::Open(options_.dataFolder / "settings.sqlite");
  assets_ = std::make_unique<Assets>(options_.assetsRoot.empty() ? Assets::DefaultRoot() : options_.assetsRoot);
  config_ = std::make_unique<AppConfig>(AppConfig::Load(options_.dataFolder));
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", 0);
  persistent_->loaded_ = true;
  auto first = std::make_unique<Scene>(*this, "Untitled", nextSceneHandle_++);
  first->loaded_ = true;
  active_ = first.get();
  scenes_.push_back(std::move(first));
}

Engine::~Engine() {
  auto scenes = loadedScenes();
  for (Scene* s : scenes) UnloadScene(s);
  UnloadScene(persistent_.get());
  scheduler_.KillAll();
  web_.reset();  // joins the worker before anything it could post to goes away
  systems_.clear();
  systemsByType_.clear();
  systemsBySlot_.clear();
  if (g_current == this) g_current = nullptr;
}

WebClient& Engine::web() {
  if (!web_) web_ = std::make_unique<WebClient>(mainThread_);
  return *web_;
}

// ---------------------------------------------------------------- frame loop

void Engine::Step() { Step(options_.fixedStep); }

void Engine::Step(float realDelta) {
  // The clocks move before anything else runs, so the whole frame sees one time. At scale 0.5 a
  // real 0.02 s adds 0.02 to the unscaled clock and 0.01 to the game clock.
  time_.unscaledDeltaTime = realDelta;
  time_.deltaTime = realDelta * time_.timeScale;
  time_.unscaledTime += realDelta;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  if (awaitWebAnswers_ && web_ && web_->InFlight() > 0 && !web_->WaitAnswers())
    log::Warning("web: answers still out after their timeouts; the frame goes on without them");
  mainThread_.Drain();
  RunSystems(Phase::Input);

  std::vector<Ref<Component>> starting;
  // Components enabled by a Start go into the now empty list and start next frame. One switched
  // off and on before its first Start is listed twice; started_ keeps the second entry from
  // running it again.
  starting.swap(pendingStart_);
  for (auto& r : starting)
    if (Component* c = r.Get(); c && c->enableCalled_ && !c->started_ && !c->destroyed_) {
      c->started_ = true;
      c->Start();
    }

  RunSystems(Phase::Physics);

  // Components enabled during this pass are updated from the next frame on.
  inUpdateLoop_ = true;
  // The length is fixed up front and the walk goes by index, since an Update may enable components
  // and so grow the vector. Disabled ones leave a null in their slot, so positions do not shift.
  const std::size_t n = updaters_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = updaters_[i]; c && c->started_ && c->enableCalled_) c->Update();
  inUpdateLoop_ = false;

  scheduler_.Tick();
  RunSystems(Phase::Tweens);

  inUpdateLoop_ = true;
  const std::size_t m = lateUpdaters_.size();
  for (std::size_t i = 0; i < m; ++i)
    if (Component* c = lateUpdaters_[i]; c && c->started_ && c->enableCalled_) c->LateUpdate();
  inUpdateLoop_ = false;

  ProcessSceneOperations();
  ProcessDestroyQueue();
  // Closes the gaps only now that both passes are over. Positions must be rewritten with it:
  // DisableComponent finds a component's slot by its index, and a wrong one would leave the
  // pointer in the list.
  if (updateListDirty_) {
    std::erase(updateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateIndex_ = static_cast<int>(i);
    std::erase(updaters_, nullptr);
    for (std::size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updaterIndex_ = static_cast<int>(i);
    std::erase(lateUpdaters_, nullptr);
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdaterIndex_ = static_cast<int>(i);
    updateListDirty_ = false;
  }
  RunSystems(Phase::EndOfFrame);
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

void Engine::RunSeconds(float realSeconds) {
  // Rounds up to whole frames, with a small margin so that float error does not add one. At 60
  // steps a second, 0.5 s gives 30 frames and 0.51 s gives 31.
  int frames = static_cast<int>(std::ceil(realSeconds / options_.fixedStep - 1e-4f));
  RunFrames(frames);
}

std::string_view ToString(PauseReason r) {
  switch (r) {
    case PauseReason::LevelStart: return "level start";
    case PauseReason::Popup: return "popup";
    case PauseReason::LevelEnd: return "level end";
    case PauseReason::Ad: return "ad";
    case PauseReason::OfflinePrompt: return "offline prompt";
    case PauseReason::BackendPrompt: return "backend prompt";
  }
  return "unknown";
}

// Each reason is one bit, not a counter: pausing twice for Popup needs one Resume, while a held Ad
// keeps the game stopped after Popup is released.
void Engine::Pause(PauseReason reason) {
  pauses_ |= Bit(reason);
  ApplyTimeScale();
}

void Engine::Resume(PauseReason reason) {
  pauses_ &= ~Bit(reason);
  ApplyTimeScale();
}

void Engine::ReleaseScenePauses() {
  for (int r = 0; r < kPauseReasonCount; ++r)
    if (IsScenePause(static_cast<PauseReason>(r))) pauses_ &= ~Bit(static_cast<PauseReason>(r));
  ApplyTimeScale();
}

// Negative, infinite and NaN scales become 0, which stops game time without IsPaused turning true.
// While paused, the value is only stored and takes effect once the last reason is released.
void Engine::SetGameTimeScale(float scale) {
  gameTimeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0;
  ApplyTimeScale();
}

void Engine::ApplyTimeScale() { time_.timeScale = pauses_ != 0 ? 0.f : gameTimeScale_; }

void Engine::RunSystems(Phase phase) {
  auto it = systems_.find(phase);
  if (it == systems_.end()) return;
  for (auto& s : it->second) s->Tick(*this);
}

// Keyed by the object's own class, so GetSystem finds it under that exact type and not under a
// base. A second system of one class takes over the lookup, yet both are ticked.
void Engine::AddSystem(Phase phase, std::unique_ptr<System> system) {
  System* raw = system.get();
  systemsByType_[std::type_index(typeid(*raw))] = raw;
  // Slots also remember that a type was not found; EnsureSystem has just stored such an answer
  // when it gets here.
  systemsBySlot_.clear();
  systems_[phase].push_back(std::move(system));
}

std::size_t Engine::NextSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::SetFocus(bool focus) {
  focus_ = focus;
  ForEachLiveComponent([focus](Component& c) { c.OnApplicationFocus(focus); });
  focusChanged.Raise(focus);
}

void Engine::SetPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

// Collects weak handles first, as a hook may enable, disable or destroy components. One switched
// off by an earlier hook is skipped, and one enabled meanwhile is not called.
void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  std::vector<Ref<Component>> live;
  for (Component* c : updateList_)
    if (c) live.emplace_back(c);
  for (auto& r : live)
    if (Component* c = r.Get(); c && c->enableCalled_) fn(*c);
}

// ---------------------------------------------------------------- lifecycle

void Engine::EndConstruct() {
  // Only the outermost block wakes objects, so a prefab instantiated inside a scene builder waits
  // for the entire scene. A child queued itself and also reached through its parent is not woken
  // twice, as awoken_ and enableCalled_ are already set.
  if (--constructing_ > 0) return;
  while (!pendingActivate_.empty()) {
    auto batch = std::move(pendingActivate_);
    pendingActivate_.clear();
    for (auto& r : batch)
      if (GameObject* g = r.Get()) Activate(*g);
  }
}

// Wakes an object's components in order, then its active children. Any hook may destroy or hide
// the object, so both are checked before each step, the handle first because o may be gone.
void Engine::Activate(GameObject& o) {
  if (constructing()) {
    pendingActivate_.emplace_back(&o);
    return;
  }
  if (!o.activeInHierarchy() || o.destroyPending_) return;
  Ref<GameObject> self(&o);
  std::vector<Ref<Component>> comps;
  for (auto& c : o.components_) comps.emplace_back(c.get());
  for (auto& r : comps) {
    if (!self || !o.activeInHierarchy()) return;
    if (Component* c = r.Get(); c && !c->destroyed_) AwakeAndEnable(*c);
  }
  std::vector<Ref<GameObject>> kids;
  for (auto& ch : o.children_) kids.emplace_back(ch.get());
  for (auto& k : kids) {
    if (!self || !o.activeInHierarchy()) return;
    if (GameObject* g = k.Get(); g && g->activeSelf_) Activate(*g);
  }
}

void Engine::Deactivate(GameObject& o) {
  Ref<GameObject> self(&o);
  std::vector<Ref<Component>> comps;
  for (auto& c : o.components_) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.Get()) {
      DisableComponent(*c);
      // Outside DisableComponent, so routines of a component that was already disabled end as
      // well, and so do those started in OnDisable.
      c->StopAllRoutines();
    }
  if (!self) return;
  std::vector<Ref<GameObject>> kids;
  for (auto& ch : o.children_) kids.emplace_back(ch.get());
  // Every child, not only the ones still active: an OnDisable above may have hidden a child
  // whose components are still enabled (its SetActive saw an inactive parent and did nothing).
  for (auto& k : kids)
    if (GameObject* g = k.Get()) Deactivate(*g);
}

void Engine::AwakeAndEnable(Component& c) {
  Ref<Component> self(&c);
  if (!c.awoken_) {
    // Marked before the call, so an Awake that leads back here does not run twice. Awake runs for
    // disabled components too; enabled_ only decides about OnEnable.
    c.awoken_ = true;
    c.Awake();
    if (!self) return;
  }
  if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && !c.destroyPending_ && c.owner_->activeInHierarchy())
    EnableComponent(c);
}

void Engine::EnableComponent(Component& c) {
  if (c.enableCalled_) return;
  c.enableCalled_ = true;
  c.updateIndex_ = static_cast<int>(updateList_.size());
  updateList_.push_back(&c);
  if (c.hasUpdate_) {
    c.updaterIndex_ = static_cast<int>(updaters_.size());
    updaters_.push_back(&c);
  }
  if (c.hasLateUpdate_) {
    c.lateUpdaterIndex_ = static_cast<int>(lateUpdaters_.size());
    lateUpdaters_.push_back(&c);
  }
  if (!c.started_) pendingStart_.emplace_back(&c);
  c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  // Blanks the slot instead of erasing it, which keeps a running update pass and the other stored
  // indices valid; Step closes the gaps later.
  auto leave = [&](std::vector<Component*>& list, int& index) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index] == &c) {
      list[index] = nullptr;
      updateListDirty_ = true;
    }
    index = -1;
  };
  leave(updateList_, c.updateIndex_);
  leave(updaters_, c.updaterIndex_);
  leave(lateUpdaters_, c.lateUpdaterIndex_);
  c.OnDisable();
}

void Engine::EndComponent(Component& c) {
  // Never left in the update list once its memory goes.
  DisableComponent(c);
  c.StopAllRoutines();
  // OnDestroy is kept for components that had their Awake. destroyed_ goes up first, so a hook
  // that leads back here is not called twice.
  if (c.awoken_ && !c.destroyed_) {
    c.destroyed_ = true;
    c.OnDestroy();
  }
  c.destroyed_ = true;
}

bool Engine::CallOnDestroy(GameObject& o) {
  // Over copies (weak handles): an OnDestroy may add components or children, or end others.
  // Components added to a dying object are not woken; children added under it are, so the
  // walk repeats until it finds nothing left to end. True when it ended anything.
  o.destroyPending_ = true;
  Ref<GameObject> self(&o);
  bool endedAny = false;
  for (bool again = true; again;) {
    again = false;
    // Rises when a child or component is added. If it is unchanged after the walk, the hooks added
    // nothing and a second walk is spared.
    const std::uint64_t structureBefore = structureSerial_;
    std::vector<Ref<Component>> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_)
      if (!c->destroyed_) comps.emplace_back(c.get());
    for (auto& r : comps)
      if (Component* c = r.Get(); c && !c->destroyed_) {
        EndComponent(*c);
        again = true;
      }
    if (!self) return true;
    std::vector<Ref<GameObject>> kids;
    kids.reserve(o.children_.size());
    for (auto& ch : o.children_) kids.emplace_back(ch.get());
    // The call stands left of the ||, otherwise the first child that ended something would keep
    // its later siblings from being visited.
    for (auto& k : kids)
      if (GameObject* g = k.Get()) again = CallOnDestroy(*g) || again;
    if (!self) return true;
    endedAny = endedAny || again;
    // Another walk can only find what this one's hooks added.
    if (structureSerial_ == structureBefore) break;
  }
  return endedAny;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  auto g = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *g;
  // Children are owned by their parent; only roots are listed in a scene. With no active scene, as
  // between the unloads and the build of a single-mode load, new roots go to the persistent scene.
  if (parent) {
    g->parent_ = parent;
    g->UpdateActiveInHierarchy();
    ++structureSerial_;
    parent->children_.push_back(std::move(g));
  } else {
    g->scene_ = active_ ? active_ : persistent_.get();
    g->scene_->roots_.push_back(std::move(g));
  }
  Activate(ref);
  return ref;
}

GameObject& Engine::Instantiate(const Prefab& prefab, GameObject* parent, std::string name) {
  // Holds back Awake until the prefab has filled the object, so hooks see all its components and
  // children. An empty prefab gives a bare object.
  BeginConstruct();
  GameObject& g = CreateObject(std::move(name), parent);
  if (prefab) prefab(g);
  EndConstruct();
  return g;
}

void Engine::Destroy(GameObject* o, float delaySeconds) {
  if (!o || o->destroyPending_) return;
  // Measured on the game clock, so the delay stands still while paused. The object is not marked
  // yet and stays findable; if it is destroyed earlier, the handle is simply empty when its time
  // comes.
  if (delaySeconds > 0) {
    delayedDestroy_.push_back({Ref<GameObject>(o), time_.time + delaySeconds});
    return;
  }
  o->destroyPending_ = true;
  destroyQueue_.emplace_back(o);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyPending_ || c->destroyed_) return;
  c->destroyPending_ = true;
  componentDestroyQueue_.emplace_back(c);
}

void Engine::ProcessDestroyQueue() {
  if (!delayedDestroy_.empty()) {
    std::vector<DelayedDestroy> keep;
    auto list = std::move(delayedDestroy_);
    delayedDestroy_.clear();
    for (auto& d : list) {
      if (!d.object) continue;
      // Due objects join destroyQueue_ and go in the loop below, in the same frame. Asked at 2.0
      // with a delay of 0.5, an object goes in the first frame whose time is at least 2.5.
      if (time_.time >= d.at) Destroy(d.object.Get());
      else keep.push_back(d);
    }
    for (auto& d : keep) delayedDestroy_.push_back(d);
  }
  // OnDisable and OnDestroy may destroy more; loop until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      EndComponent(*c);
      // Dropping the returned pointer frees the component. The handle is asked again because the
      // hooks may already have removed it.
      if (Component* again = r.Get()) TakeFrom(again->owner_->components_, again);
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs)
      if (GameObject* g = r.Get()) DestroyNow(g);
  }
}

void Engine::DestroyNow(GameObject* o) {
  Ref<GameObject> self(o);
  o->destroyPending_ = true;
  // The whole branch gets OnDisable before any OnDestroy in it runs. The object leaves its owner's
  // list only after both, so hooks still find it in the tree.
  if (o->activeInHierarchy()) Deactivate(*o);
  if (!self) return;
  CallOnDestroy(*o);
  if (!self) return;
  std::unique_ptr<GameObject> owned;
  if (o->parent_)
    owned = TakeFrom(o->parent_->children_, o);
  else if (o->scene_)
    owned = TakeFrom(o->scene_->roots_, o);
  owned.reset();
}

void Engine::Reparent(GameObject& o, GameObject* np) {
  bool was = o.activeInHierarchy();
  std::unique_ptr<GameObject> owned;
  Scene* home = o.scene();
  if (o.parent_)
    owned = TakeFrom(o.parent_->children_, &o);
  else if (o.scene_)
    owned = TakeFrom(o.scene_->roots_, &o);
  if (!owned) return;
  o.parent_ = np;
  o.transform_.ParentChanged();  // the kept world values came from the old ancestors
  o.UpdateActiveInHierarchy();
  if (np) {
    o.scene_ = nullptr;
    ++structureSerial_;
    np->children_.push_back(std::move(owned));
  } else {
    o.scene_ = home ? home : active_;
    o.scene_->roots_.push_back(std::move(owned));
  }
  // Hooks run only when the effective state changed: an active object moved under an inactive
  // parent is disabled, one moved between active parents notices nothing.
  bool now = o.activeInHierarchy();
  if (!was && now) Activate(o);
  if (was && !now) Deactivate(o);
}

void Engine::DontDestroyOnLoad(GameObject* o) {
  if (!o) return;
  GameObject* root = o;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  if (!root->scene_) return;
  auto owned = TakeFrom(root->scene_->roots_, root);
  if (!owned) return;
  root->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

std::vector<Scene*> Engine::SearchOrder() const {
  std::vector<Scene*> out;
  // A scene still running its builder is not loaded_ yet, so searches by type, name or tag pass
  // over it.
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

GameObject* Engine::FindFirstActive(const std::function<bool(const GameObject&)>& match) const {
  std::function<GameObject*(GameObject&)> walk = [&](GameObject& g) -> GameObject* {
    if (!g.activeInHierarchy()) return nullptr;
    // An object waiting for destruction is not returned, but its children are still searched.
    if (!g.destroyPending_ && match(g)) return &g;
    for (auto& c : g.children_)
      if (auto* f = walk(*c)) return f;
    return nullptr;
  };
  for (Scene* s : SearchOrder())
    for (auto& r : s->roots_)
      if (auto* f = walk(*r)) return f;
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  return FindFirstActive([tag](const GameObject& g) { return g.tag() == tag; });
}

GameObject* Engine::Find(std::string_view name) const {
  return FindFirstActive([name](const GameObject& g) { return g.name() == name; });
}

std::size_t Engine::objectCount() const {
  std::function<std::size_t(const GameObject&)> count = [&](const GameObject& g) {
    std::size_t n = 1;
    for (auto& c : g.children_) n += count(*c);
    return n;
  };
  std::size_t n = 0;
  for (Scene* s : SearchOrder())
    for (auto& r : s->roots_) n += count(*r);
  return n;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> Engine::RegisteredScenes() const {
  std::vector<std::string> out;
  for (auto& [n, b] : builders_) out.push_back(n);
  return out;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  op->mode_ = mode;
  operations_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) {
    log::Warning("Scene '" + name + "' is not loaded and cannot be unloaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = name;
  op->unload_ = true;
  operations_.push_back(op);
  return op;
}

Scene* Engine::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

void Engine::UnloadScene(Scene* scene) {
  if (!scene) return;
  std::vector<Ref<GameObject>> roots;
  for (auto& r : scene->roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* g = r.Get()) DestroyNow(g);
  scene->roots_.clear();
  scene->loaded_ = false;
  if (scene == persistent_.get()) return;
  // Listeners get a scene that is empty and no longer loaded_ but still alive; it is freed when
  // owned goes out of scope.
  sceneUnloaded.Raise(*scene);
  auto owned = TakeFrom(scenes_, scene);
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
}

void Engine::ProcessSceneOperations() {
  // One operation at a time, in the order asked; later ones wait for the one in front.
  while (!operations_.empty()) {
    auto op = operations_.front();
    if (op->unload_) {
      UnloadScene(GetSceneByName(op->scene_));
      op->progress_ = 1;
      op->done_ = true;
      operations_.erase(operations_.begin());
      continue;
    }
    ++op->framesLoading_;
    // With framesPerLoad 2 the progress reads 0.45, then 0.9, and the scene is built in that
    // second frame. Without allowActivation_ it waits at 0.9 and holds up everything queued behind
    // it.
    op->progress_ = std::min(0.9f, 0.9f * static_cast<float>(op->framesLoading_) / std::max(1, framesPerLoad));
    if (op->progress_ < 0.9f || !op->allowActivation_) return;

    if (op->mode_ == LoadSceneMode::Single) {
      auto old = loadedScenes();
      for (Scene* s : old) UnloadScene(s);
      ReleaseScenePauses();  // before the new scene builds, so the pauses it takes while building stay
    }
    auto scene = std::make_unique<Scene>(*this, op->scene_, nextSceneHandle_++);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    Scene* previousActive = active_;
    active_ = raw;  // objects the builder creates belong to the new scene
    BeginConstruct();
    auto it = builders_.find(op->scene_);
    it->second(*raw);
    // Loaded before the objects wake, so an Awake can find its neighbours; active_ still points
    // here, so roots it creates land in this scene.
    raw->loaded_ = true;
    EndConstruct();
    active_ = (op->mode_ == LoadSceneMode::Single || !previousActive) ? raw : previousActive;
    op->progress_ = 1;
    op->done_ = true;
    // The operation is finished and off the queue before listeners run, so one may request the
    // next load from its handler.
    operations_.erase(operations_.begin());
    sceneLoaded.Raise(*raw);
    return;
  }
}

}  // namespace engine
