#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, AHandlerThatUnsubscribesItselfKeepsItsCapturesUntilItReturns) {
  Event<int> ev;
  std::vector<std::string> seen;
  EventToken self = 0;
  std::string name(64, 'x');  // on the heap, so a freed closure shows under the sanitizer
  self = ev.Subscribe([&ev, &self, &seen, name](int) {
    ev.Unsubscribe(self);
    seen.push_back(name);
  });
  ev.Raise(1);
  ev.Raise(2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], name);
  EXPECT_FALSE(ev.HasSubscribers());
}

TEST(EventTest, HandlersMaySubscribeUnsubscribeOthersClearAndRaiseDuringARaise) {
  Event<> ev;
  std::vector<std::string> log;
  EventToken second = 0, third = 0;
  bool nested = false;
  ev.Subscribe([&] {
    log.push_back("first");
    ev.Unsubscribe(second);                                   // skipped in this raise
    ev.Subscribe([&, tag = std::string(40, 'n')] { log.push_back("new"); });  // from the next raise
    if (!nested) {
      nested = true;
      ev.Raise();  // a raise from inside a handler
    }
  });
  second = ev.Subscribe([&, tag = std::string(40, 's')] { log.push_back("second" + tag.substr(0, 0)); });
  third = ev.Subscribe([&, tag = std::string(40, 't')] {
    log.push_back("third");
    ev.Clear();  // everything, this handler included, while it runs
    log.push_back(tag.substr(0, 1));
  });
  ev.Raise();
  // Outer: first, (inner: first, third, t) — the clear inside the inner raise ends the outer
  // raise's remaining handlers too.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "third", "t"}));
  EXPECT_FALSE(ev.HasSubscribers());
  (void)third;
  log.clear();
  ev.Raise();
  EXPECT_TRUE(log.empty());
}

TEST(EventTest, ASubscriptionResetFromItsOwnHandlerIsSafe) {
  Event<> ev;
  int calls = 0;
  Subscription<> sub;
  sub = Subscription<>(ev, [&, tag = std::string(48, 'q')] {
    sub.Reset();
    calls += static_cast<int>(tag.size());
  });
  ev.Raise();
  ev.Raise();
  EXPECT_EQ(calls, 48);
}

}  // namespace
}  // namespace engine
