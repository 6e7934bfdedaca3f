/*
 * Runs a small state machine over clips and fires their events as time passes. Advance is the
 * centre: it enters the default state if none plays, takes at most one transition, moves the
 * clock, then hands the span just covered to FireEvents, which passes the events in it to
 * Dispatch. The setters change parameter slots, and transitions read those slots on the next step.
 * Names are looked up by hash, with params_ and defs_ sharing one index and transitionHashes_
 * running parallel to transitions_. Listeners may play another state or destroy the animator, so
 * generation_ and a Ref to itself are checked after they run.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "?";
}
constexpr int kMaxLoopsPerStep = 1000;  // a tiny looping clip at huge speed must not stall a frame
}  // namespace

// FNV-1a: stable across runs and platforms, so hashes can be stored in data.
int Animator::StringToHash(std::string_view name) {
  // Unsigned arithmetic wraps modulo 2^32, as the hash requires. The cast at the end means a hash
  // can be negative, and upper and lower case give different hashes.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

// ---------------------------------------------------------------- controller

void Animator::AddParameter(AnimatorControllerParameter p) {
  p.nameHash = StringToHash(p.name);
  // The check is on the hash, and the first parameter added under it stays.
  if (index_.count(p.nameHash)) {
    log::Warning("Animator: parameter '" + p.name + "' already exists", name());
    return;
  }
  Param v{p.type};
  v.f = p.defaultFloat;
  v.i = p.defaultInt;
  v.b = p.defaultBool;
  // The size before the push is the slot about to be filled. params_ and defs_ must grow together,
  // because this one index serves both.
  index_[p.nameHash] = params_.size();
  params_.push_back(v);
  defs_.push_back(std::move(p));
}

void Animator::AddParameter(std::string n, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = std::move(n);
  p.type = type;
  AddParameter(std::move(p));
}

void Animator::AddState(std::string n, AnimationClip clip, float stateSpeed) {
  int h = StringToHash(n);
  states_.push_back({std::move(n), h, std::move(clip), stateSpeed});
  // The first state added becomes the default until SetDefaultState picks another.
  if (default_ < 0) default_ = 0;
}

void Animator::AddTransition(AnimatorTransition t) {
  // The hashes are taken before t is moved from, and both lists are pushed together so that index
  // k means the same transition in each.
  TransitionHashes h{StringToHash(t.from), StringToHash(t.to), {}};
  for (const AnimatorCondition& c : t.conditions) h.conditions.push_back(StringToHash(c.parameter));
  transitions_.push_back(std::move(t));
  transitionHashes_.push_back(std::move(h));
}

// An unknown name leaves the default as it was, and among states of the same name the last one
// added wins.
void Animator::SetDefaultState(std::string_view n) {
  int h = StringToHash(n);
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].hash == h) default_ = static_cast<int>(i);
}

bool Animator::HasState(int, int stateHash) const {
  return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.hash == stateHash; });
}

// The pointer leads into states_, so a later AddState can leave it dangling.
const AnimationClip* Animator::FindClip(std::string_view clipName) const {
  for (const State& s : states_)
    if (s.clip.name == clipName) return &s.clip;
  return nullptr;
}

AnimatorControllerParameter Animator::GetParameter(int index) const {
  if (index < 0 || index >= parameterCount()) {
    log::Error("Animator.GetParameter: index " + std::to_string(index) + " out of range", name());
    return {};
  }
  // This is the definition with its authored defaults; the live value sits in params_ and is read
  // through the getters.
  return defs_[index];
}

// ---------------------------------------------------------------- parameters

Animator::Param* Animator::Find(int id, AnimatorControllerParameterType want, const char* op) {
  auto it = index_.find(id);
  if (it == index_.end()) {
    log::Warning(std::string("Animator.") + op + ": parameter 'Hash " + std::to_string(id) + "' does not exist",
                 name());
    return nullptr;
  }
  Param& p = params_[it->second];
  // Bool and Trigger share the field b, so either setter accepts either type. Float and Int must
  // match exactly, with no conversion between them.
  bool boolish = want == AnimatorControllerParameterType::Bool || want == AnimatorControllerParameterType::Trigger;
  bool pBoolish = p.type == AnimatorControllerParameterType::Bool || p.type == AnimatorControllerParameterType::Trigger;
  if (p.type != want && !(boolish && pBoolish)) {
    log::Warning(std::string("Animator.") + op + ": parameter '" + defs_[it->second].name + "' is a " +
                     TypeName(p.type) + ", not a " + TypeName(want),
                 name());
    return nullptr;
  }
  return &p;
}

// The reading lookup neither logs nor checks the type. A getter of another type therefore reads
// that slot's own field: GetFloat on an Int parameter gives its default float, not the integer.
const Animator::Param* Animator::Find(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &params_[it->second];
}

void Animator::SetBool(int id, bool v) {
  if (Param* p = Find(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = v;
}
bool Animator::GetBool(int id) const {
  const Param* p = Find(id);
  return p && p->b;
}
void Animator::SetFloat(int id, float v) {
  if (Param* p = Find(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = v;
}
float Animator::GetFloat(int id) const {
  const Param* p = Find(id);
  return p ? p->f : 0.f;
}
void Animator::SetInteger(int id, int v) {
  if (Param* p = Find(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = v;
}
int Animator::GetInteger(int id) const {
  const Param* p = Find(id);
  return p ? p->i : 0;
}
void Animator::SetTrigger(int id) {
  if (Param* p = Find(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) {
    p->b = true;
    // Find has already shown that the id is in the index, so operator[] inserts nothing here.
    triggerLog_.push_back(defs_[index_[id]].name);
  }
}
void Animator::ResetTrigger(int id) {
  if (Param* p = Find(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

// ---------------------------------------------------------------- states

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  int h = StringToHash(stateName);
  if (!HasState(layer, h)) {
    log::Warning("Animator.Play: state '" + std::string(stateName) + "' could not be found", name());
    return;
  }
  Play(h, layer, normalizedTime);
}

void Animator::Play(int stateHash, int, float normalizedTime) {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].hash == stateHash) {
      // Playing the state that is already current restarts it, since Enter resets the clock.
      Enter(static_cast<int>(i), normalizedTime);
      return;
    }
  log::Warning("Animator.Play: state 'Hash " + std::to_string(stateHash) + "' could not be found", name());
}

// Each entry bumps generation_, which tells a running FireEvents that its state was left, even
// when the same state is entered again. Clearing startFired_ lets an event exactly at the entry
// time fire. A normalizedTime of 0.5 on a 0.5 s clip starts at 0.25 s.
void Animator::Enter(int state, float normalizedTime) {
  current_ = state;
  // The floor keeps a clip of zero length from causing a division by zero; the other places that
  // divide by the length use the same floor.
  float len = std::max(states_[state].clip.length, 1e-4f);
  time_ = std::max(0.f, normalizedTime) * len;
  startFired_ = false;
  ++generation_;
}

const std::string& Animator::currentState() const {
  // The function returns a reference, so the empty result needs storage that outlives the call.
  static const std::string none;
  return current_ < 0 ? none : states_[current_].name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (current_ < 0) return info;
  const State& s = states_[current_];
  info.shortNameHash = s.hash;
  info.length = s.clip.length;
  info.loop = s.clip.loop;
  info.speed = s.speed;
  float len = std::max(s.clip.length, 1e-4f);
  // The time is not wrapped: 0.5 s into a looping 0.2 s clip reads 2.5, two full loops and a half.
  info.normalizedTime = static_cast<float>(time_ / len);
  return info;
}

bool Animator::Holds(const AnimatorCondition& c, int parameterHash) const {
  const Param* p = Find(parameterHash);
  // A condition on an unknown parameter fails, and so blocks its whole transition.
  if (!p) return false;
  float v = p->type == AnimatorControllerParameterType::Float ? p->f
            : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                              : (p->b ? 1.f : 0.f);
  switch (c.mode) {
    // If and IfNot read the bool field whatever the type, while the other modes compare numbers,
    // with a bool or trigger counting as 1 or 0.
    case AnimatorConditionMode::If: return p->b;
    case AnimatorConditionMode::IfNot: return !p->b;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    case AnimatorConditionMode::Equals: return v == c.threshold;
    case AnimatorConditionMode::NotEqual: return v != c.threshold;
  }
  return false;
}

// Transitions are tried in the order they were added, and the first that qualifies wins.
void Animator::EvaluateTransitions() {
  for (std::size_t k = 0; k < transitions_.size(); ++k) {
    const AnimatorTransition& t = transitions_[k];
    const TransitionHashes& h = transitionHashes_[k];
    bool fromAny = t.from.empty();
    if (!fromAny && (current_ < 0 || !IsState(current_, t.from, h.from))) continue;
    // Without this, an any-state transition on a Bool that stays true would restart its target on
    // every step.
    if (fromAny && current_ >= 0 && IsState(current_, t.to, h.to)) continue;
    // Because normalised time keeps counting loops, a looping state stays eligible once it has
    // passed exitTime. With exitTime 1, a 0.5 s clip may leave from 0.5 s on.
    if (t.hasExitTime && (current_ < 0 || GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime)) continue;
    bool hold = true;
    for (std::size_t c = 0; c < t.conditions.size() && hold; ++c) hold = Holds(t.conditions[c], h.conditions[c]);
    if (!hold) continue;
    int target = -1;
    for (size_t i = 0; i < states_.size(); ++i)
      if (IsState(static_cast<int>(i), t.to, h.to)) target = static_cast<int>(i);
    // An unknown target is skipped before any trigger is consumed, so a later transition can still
    // use the trigger.
    if (target < 0) continue;
    // Triggers are cleared just when the transition is certain to be taken. Bool conditions keep
    // their value.
    for (std::size_t c = 0; c < t.conditions.size(); ++c) {
      auto it = index_.find(h.conditions[c]);
      if (it != index_.end() && params_[it->second].type == AnimatorControllerParameterType::Trigger)
        params_[it->second].b = false;
    }
    Enter(target, 0);
    return;  // one transition per step
  }
}

// ---------------------------------------------------------------- time and events

void Animator::OnEnable() {
  // The test on current_ keeps a re-enabled animator where it was instead of restarting it.
  if (current_ < 0 && default_ >= 0) Enter(default_, 0);
}

void Animator::Update() {
  const Time& t = engine().time();
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::Advance(float seconds) {
  // States may have been added after OnEnable ran, so the default is tried again here.
  if (current_ < 0 && default_ >= 0) Enter(default_, 0);
  // Transitions come before the clock moves, so a state entered here receives this step's full
  // time, and a clip that ends in this step is left on the next one at the earliest.
  EvaluateTransitions();
  if (current_ < 0) return;
  const State& s = states_[current_];
  double len = std::max(s.clip.length, 1e-4f);
  // A negative product of time and speeds becomes 0, so clips do not play backwards.
  double d = std::max(0.0, static_cast<double>(seconds) * speed * s.speed);
  double from = time_;
  double to = from + d;
  // A clip that does not loop rests at its end. Later steps then cover an empty span, so the event
  // at the end does not repeat.
  if (!s.clip.loop) to = std::min(to, len);
  // Just the span searched for events is cut, to its latest part; the clock still moves the full
  // distance. For a 0.2 s clip the limit is 200 s of clip time per step.
  if (to - from > len * kMaxLoopsPerStep) from = to - len * kMaxLoopsPerStep;
  bool includeFrom = !startFired_;
  startFired_ = true;
  // The clock and startFired_ are stored before events fire, because a listener may call Play, and
  // writing them afterwards would undo what Enter set.
  time_ = to;
  FireEvents(from, to, includeFrom);
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
  const State& s = states_[current_];
  if (s.clip.events.empty()) return;
  std::vector<AnimationEvent> events = s.clip.events;  // a listener may change the controller
  // The stable sort keeps events with equal times in their authored order.
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  double len = std::max(s.clip.length, 1e-4f);
  // These are the loops the span touches. For a 0.2 s clip stepping from 0.35 to 0.45 they are 1
  // and 2, so an event at time 0 is tried at 0.2, which is too early, and at 0.4, which fires.
  long first = s.clip.loop ? static_cast<long>(std::floor(from / len)) : 0;
  long last = s.clip.loop ? static_cast<long>(std::floor(to / len)) : 0;
  std::uint64_t gen = generation_;
  Ref<Animator> self(this);
  for (long k = first; k <= last; ++k)
    for (const auto& e : events) {
      double at = k * len + e.time;
      // The span leaves out its start and includes its end, so an event on the border of two steps
      // fires once. The first step after Enter also includes the start.
      bool in = (includeFrom ? at >= from : at > from) && at <= to;
      if (!in) continue;
      Dispatch(e);
      if (!self || generation_ != gen) return;  // the listener destroyed us or played another state
    }
}

void Animator::Dispatch(const AnimationEvent& e) {
  bool received = animationEvent.HasSubscribers();
  // Listeners may add or remove others while running, so the loop walks a copy. One added during
  // the call waits for the next event.
  std::vector<Listener> list = listeners_;
  Ref<Animator> self(this);
  for (auto& l : list) {
    if (l.function != e.functionName) continue;
    received = true;
    bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](auto& x) { return x.token == l.token; });
    if (!still) continue;  // removed by an earlier listener
    l.fn(e);
    if (!self) return;
  }
  // Subscribers to all events come after the named listeners, and still get this event if one of
  // those has played another state.
  animationEvent.Raise(e);
  // The insert succeeds once per function name, which limits the warning to one per name on this
  // animator.
  if (!received && warnedNoReceiver_.insert(e.functionName).second)
    log::Warning("AnimationEvent '" + e.functionName + "' has no receiver", name());
}

EventToken Animator::AddEventListener(std::string functionName, std::function<void(const AnimationEvent&)> fn) {
  // The counter is raised before use, so the first token is 1.
  EventToken t = ++nextToken_;
  listeners_.push_back({t, std::move(functionName), std::move(fn)});
  return t;
}

void Animator::RemoveEventListener(EventToken token) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.token == token; });
}

}  // namespace engine
