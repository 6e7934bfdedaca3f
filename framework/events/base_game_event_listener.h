#pragma once
// A component that listens to one channel while it is enabled and hands each raise to a
// response set up by the scene (`eventResponse`). Without a channel it neither registers nor
// unregisters; without response listeners a raise does nothing.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event.h"
#include "framework/events/base_game_event.h"
#include "framework/events/game_event_channels.h"

namespace framework {

template <class T, class E, class UER>
class BaseGameEventListener : public engine::Component, public IGameEventListener<T> {
 public:
  std::shared_ptr<E> gameEvent;
  UER eventResponse;

  const std::shared_ptr<E>& GameEvent() const { return gameEvent; }
  // Takes effect at once: an enabled listener moves its registration to the new channel.
  void SetGameEvent(std::shared_ptr<E> channel) {
    if (channel == gameEvent) return;
    bool listening = isActiveAndEnabled();
    if (listening && gameEvent) gameEvent->UnregisterListener(this);
    gameEvent = std::move(channel);
    if (listening && gameEvent) gameEvent->RegisterListener(this);
  }
  UER& OnEventResponse() { return eventResponse; }

  void OnEventRaised(const T& item) override { eventResponse.Invoke(item); }

  void OnEnable() override {
    if (gameEvent) gameEvent->RegisterListener(this);
  }
  void OnDisable() override {
    if (gameEvent) gameEvent->UnregisterListener(this);
  }
};

class VoidEventResponse : public engine::ui::UIEvent<const Void&> {};
class IntEventResponse : public engine::ui::UIEvent<const int&> {};
class FloatEventResponse : public engine::ui::UIEvent<const float&> {};
class StringEventResponse : public engine::ui::UIEvent<const std::string&> {};
class TransformEventResponse : public engine::ui::UIEvent<engine::Transform* const&> {};
class Vector3EventResponse : public engine::ui::UIEvent<const engine::Vector3&> {};

class VoidListener : public BaseGameEventListener<Void, VoidEvent, VoidEventResponse> {};
class IntListener : public BaseGameEventListener<int, IntEvent, IntEventResponse> {};
class FloatListener : public BaseGameEventListener<float, FloatEvent, FloatEventResponse> {};
class StringListener : public BaseGameEventListener<std::string, StringEvent, StringEventResponse> {};
class TransformListener : public BaseGameEventListener<engine::Transform*, TransformEvent, TransformEventResponse> {};
class Vector3Listener : public BaseGameEventListener<engine::Vector3, Vector3Event, Vector3EventResponse> {};

}  // namespace framework
