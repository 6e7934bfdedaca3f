/*
 * Checks that an alert changes nothing while the developer switch is off, and fills and shows a
 * message box once it is on.
 */
#include "devtools/utilities.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"
#include "framework/ui/message_sender.h"

namespace devtools {
namespace {

TEST(Utilities, AlertMessageIsAToastWithTheSwitchNeverAnOperationName) {
  engine::test::TestEngine e;
  auto* sender = e->CreateObject("Toasts").AddComponent<framework::MessageSender>();
  engine::GameObject& box = engine::ui::CreateUIObject(sender->gameObject(), "Box");
  auto* label = engine::ui::CreateUIObject(box, "Label").AddComponent<engine::ui::Text>();
  // The box starts inactive, so its becoming active is the sign that a toast was shown.
  box.SetActive(false);
  sender->messageHolders.push_back(engine::Ref(box.GetComponent<engine::ui::RectTransform>()));
  e->Step();

  // The text is also the name of a sender method, so finding it in the label shows that it was
  // treated as words.
  Utilities::AlertMessage("SpawnMessage");
  EXPECT_FALSE(box.activeSelf());  // no switch, no toast

  framework::DeveloperSwitch::Set(true);
  Utilities::AlertMessage("SpawnMessage");
  EXPECT_TRUE(box.activeSelf());
  EXPECT_EQ(label->text(), "SpawnMessage");  // shown as text
}

}  // namespace
}  // namespace devtools
