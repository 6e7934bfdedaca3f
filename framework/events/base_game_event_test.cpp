/*
 * Checks the order of calls, registration rules and removal during a raise on a bare channel, then
 * the listener component and the channel registry inside a test engine. Plain recorders write
 * their names into one shared list, so its content shows both who was called and in what order.
 * The component tests go through GameEventChannels, which hands out channels by name and event
 * type.
 */
#include "framework/events/base_game_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "framework/events/base_game_event_listener.h"
#include "framework/events/game_event_channels.h"

using namespace framework;

namespace {

struct Recorder : IGameEventListener<Void> {
  Recorder(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(log) {}
  void OnEventRaised(const Void&) override {
    // The name is logged before the hook runs, so a call that unregisters its own listener still
    // shows up.
    calls.push_back(name);
    if (onRaised) onRaised();
  }
  std::string name;
  std::vector<std::string>& calls;
  std::function<void()> onRaised;
};

TEST(GameEvent, RaisesFromTheLastRegisteredToTheFirstOncePerListener) {
  std::vector<std::string> calls;
  VoidEvent channel;
  channel.Raise();  // nobody listening: nothing happens
  Recorder a("A", calls), b("B", calls), c("C", calls);
  channel.RegisterListener(&a);
  channel.RegisterListener(&b);
  channel.RegisterListener(&c);
  // Registering again is ignored: the count stays 3 and A keeps its first place, which makes it
  // the last to be called.
  channel.RegisterListener(&a);
  EXPECT_EQ(channel.ListenerCount(), 3);
  channel.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
  channel.UnregisterListener(&b);
  // The second removal finds no entry and changes nothing.
  channel.UnregisterListener(&b);
  calls.clear();
  channel.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));
}

TEST(GameEvent, ListenersMayUnregisterWhileBeingCalled) {
  std::vector<std::string> calls;
  VoidEvent channel;
  Recorder a("A", calls), b("B", calls), c("C", calls);
  channel.RegisterListener(&a);
  channel.RegisterListener(&b);
  channel.RegisterListener(&c);
  // C sits at index 2, the end of the list. Erasing it leaves A and B at 0 and 1, so the raise
  // goes on with B at index 1.
  c.onRaised = [&] { channel.UnregisterListener(&c); };
  channel.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
  // One that removes everyone below it ends the raise without reading past the list.
  calls.clear();
  // The list is now A, B and the raise starts with a count of 2. B at index 1 empties the list, so
  // index 0 is no longer below the size and is skipped.
  b.onRaised = [&] {
    channel.UnregisterListener(&a);
    channel.UnregisterListener(&b);
  };
  channel.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
  EXPECT_EQ(channel.ListenerCount(), 0);
}

TEST(GameEvent, ListenerComponentListensWhileEnabled) {
  engine::test::TestEngine e;
  auto channel = GameEventChannels::Get<IntEvent>(kFtueCardClickedChannel);
  EXPECT_EQ(channel, GameEventChannels::Get<IntEvent>(kFtueCardClickedChannel));
  // The same name with another event type gives a separate channel. The two pointer types are
  // unrelated, so both are cast to void pointers to be compared.
  EXPECT_NE(static_cast<void*>(channel.get()), static_cast<void*>(GameEventChannels::Get<VoidEvent>(kFtueCardClickedChannel).get()));

  engine::GameObject& g = e->CreateObject("badge");
  auto* listener = g.AddComponent<IntListener>();  // enabled with no channel: nothing to do
  std::vector<int> seen;
  listener->OnEventResponse().AddListener([&](const int& v) { seen.push_back(v); });
  // The listener is already enabled, so setting the channel registers it at once, without waiting
  // for another OnEnable.
  listener->SetGameEvent(channel);
  channel->Raise(3);
  // Switching the object off unregisters the listener, so the 4 is lost and not delivered later;
  // switching it on registers it again in time for the 5.
  g.SetActive(false);
  channel->Raise(4);
  g.SetActive(true);
  channel->Raise(5);
  EXPECT_EQ(seen, (std::vector<int>{3, 5}));
  e->Destroy(&g);
  e->Step();
  // Channels hold raw listener pointers, so a destroyed component must have unregistered itself; a
  // leftover entry would be called after its end.
  EXPECT_EQ(channel->ListenerCount(), 0);

  auto* bare = e->CreateObject("bare").AddComponent<VoidListener>();
  bare->SetGameEvent(GameEventChannels::Get<VoidEvent>(kFtueJourneyClickedChannel));
  GameEventChannels::Get<VoidEvent>(kFtueJourneyClickedChannel)->Raise();  // no response: ignored
}

TEST(GameEvent, AFreshEngineStartsWithFreshChannels) {
  engine::test::TestEngine e;
  // Holding the first channel across the restart keeps it alive, so a new one cannot reuse its
  // address and compare equal by chance.
  auto first = GameEventChannels::Get<VoidEvent>(kFtueWeaponTabSwitchChannel);
  e.Restart();
  EXPECT_NE(first, GameEventChannels::Get<VoidEvent>(kFtueWeaponTabSwitchChannel));
}

}  // namespace
