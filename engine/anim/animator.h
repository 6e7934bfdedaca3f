#pragma once
// An animator as a state holder: the parameters the game sets (by hashed name), the states
// with their clips, simple transitions on those parameters, and the clips' animation events,
// fired by name when the playing state passes their time. Nothing is drawn here; a renderer
// would read the current state and its normalised time.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to the state already playing)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of `from` at which the transition may leave
};

struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0;  // the integer part counts loops
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view name) const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name);

  // ---- the controller (authored with the scene)
  void AddParameter(AnimatorControllerParameter p);
  void AddParameter(std::string name, AnimatorControllerParameterType type);
  void AddState(std::string name, AnimationClip clip, float speed = 1);
  void AddTransition(AnimatorTransition t);
  void SetDefaultState(std::string_view name);
  bool HasState(int layer, int stateHash) const;
  // The controller's clip of that name, or null.
  const AnimationClip* FindClip(std::string_view clipName) const;

  // ---- parameters; a name or hash the controller lacks is logged and ignored (reads default)
  int parameterCount() const { return static_cast<int>(params_.size()); }
  const std::vector<AnimatorControllerParameter>& parameters() const { return defs_; }
  AnimatorControllerParameter GetParameter(int index) const;
  bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
  bool HasParameter(int id) const { return index_.count(id) > 0; }

  void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
  void SetBool(int id, bool v);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
  void SetInteger(int id, int v);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  // Names of the triggers set so far, in order (what the game asked for).
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }

  // ---- states
  // An unknown state is logged and ignored.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  void CrossFade(std::string_view stateName, float /*duration*/) { Play(stateName); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  const std::string& currentState() const;  // empty before any state plays

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // ---- animation events: a listener by function name, and every event on this one
  EventToken AddEventListener(std::string functionName, std::function<void(const AnimationEvent&)> fn);
  void RemoveEventListener(EventToken token);
  Event<const AnimationEvent&> animationEvent;

  // Steps the playing state by the given seconds (before speed); Update calls it each frame.
  void Advance(float seconds);

  void OnEnable() override;
  void Update() override;

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct State {
    std::string name;
    int hash;
    AnimationClip clip;
    float speed;
  };
  Param* Find(int id, AnimatorControllerParameterType want, const char* op);
  const Param* Find(int id) const;
  bool Holds(const AnimatorCondition& c, int parameterHash) const;
  void EvaluateTransitions();
  void Enter(int state, float normalizedTime);
  void FireEvents(double from, double to, bool includeFrom);
  void Dispatch(const AnimationEvent& e);

  std::vector<AnimatorControllerParameter> defs_;
  std::vector<Param> params_;
  std::unordered_map<int, size_t> index_;
  std::vector<State> states_;
  std::vector<AnimatorTransition> transitions_;
  // Per transition, the hashes of its names, worked out once: the per-frame test compares
  // numbers, and names only where the numbers agree.
  struct TransitionHashes {
    int from = 0, to = 0;
    std::vector<int> conditions;
  };
  std::vector<TransitionHashes> transitionHashes_;
  bool IsState(int index, const std::string& name, int hash) const {
    return states_[index].hash == hash && states_[index].name == name;
  }
  int default_ = -1;
  int current_ = -1;
  double time_ = 0;          // seconds into the current state
  bool startFired_ = false;  // events at the state's start time already ran
  std::uint64_t generation_ = 0;
  std::vector<std::string> triggerLog_;
  struct Listener {
    EventToken token;
    std::string function;
    std::function<void(const AnimationEvent&)> fn;
  };
  std::vector<Listener> listeners_;
  EventToken nextToken_ = 0;
  std::set<std::string> warnedNoReceiver_;
};

}  // namespace engine
