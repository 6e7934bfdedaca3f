#pragma once
// The wave clock. It counts the current wave only while a level is playing and the clock is
// on (game time), gives one countdown event 5 s before the wave's end and one end event.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace battle {

class SpawnTimer : public engine::Component {
 public:
  static constexpr float kCountDownLead = 5;  // seconds before the end

  void Awake() override;
  void Update() override;

  // A new wave of `seconds`: the clock restarts from 0, on, and OnTimeStarted is raised.
  void StartTimer(float seconds);

  float _startingTime = 999999;  // kept for the record; nothing reads it
  float TargetTime = 0;          // length of the current wave
  bool IsCounted = false;        // the countdown event was given for this wave
  bool IsTimeEnded = false;      // the end event was given for this wave

  static inline float TotalTimer = 0;  // game time counted in the level
  static inline float Timer = 0;       // time into the current wave
  static inline bool Counting = false;  // the clock runs only while set
  static inline engine::Event<> OnTimeEnded;
  static inline engine::Event<> OnCountDown;
  static inline engine::Event<> OnTimeStarted;
};

}  // namespace battle
