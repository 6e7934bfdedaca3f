/*
 * Builds the offline overlay in code and wires its retry button. BuildTemplate creates the objects
 * and links the button to the component; Awake then attaches the listener, which leads to
 * OnRetryPressed.
 */
#include "services/backend/network_offline_prompt.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/backend/wexlo.h"

namespace services {

void NetworkOfflinePrompt::Awake() {
  engine::Ref<NetworkOfflinePrompt> self(this);
  if (auto* b = targetButton.Get())
    b->onClick.AddListener([self] {
      // The listener looks the prompt up through a Ref at click time, so it does nothing once the
      // prompt is gone.
      if (NetworkOfflinePrompt* p = self.Get()) p->OnRetryPressed();
    });
}

void NetworkOfflinePrompt::OnRetryPressed() {
  // Hidden before the client is called, so whatever the callback does to the prompt is not undone
  // here.
  gameObject().SetActive(false);
  if (Wexlo* w = Wexlo::Instance()) w->UserCallbackAction("RETRY_CONNECTION");
}

void NetworkOfflinePrompt::BuildTemplate(engine::GameObject& root) {
  namespace ui = engine::ui;
  root.SetName("NetworkOfflinePrompt");
  ui::EnsureRectTransform(root);
  auto* canvas = root.AddComponent<ui::Canvas>();
  canvas->SetSortingOrder(1000);  // above everything else
  auto* shade = root.AddComponent<ui::Image>();
  shade->SetColor({0, 0, 0, 0.75f});  // full-screen blocker
  ui::RectTransform& rootRect = *root.GetComponent<ui::RectTransform>();
  // Anchors on opposite corners with a zero size delta make the root as large as its parent.
  rootRect.SetAnchors({0, 0}, {1, 1});
  rootRect.SetSizeDelta({0, 0});

  engine::GameObject& message = ui::CreateUIObject(root, "Message");
  message.GetComponent<ui::RectTransform>()->SetSizeDelta({900, 300});
  message.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 150});
  auto* text = message.AddComponent<ui::Text>();
  text->SetText("No internet connection.\nPlease check your connection and try again.");
  text->SetRaycastTarget(false);

  engine::GameObject& retry = ui::CreateUIObject(root, "RetryButton");
  retry.GetComponent<ui::RectTransform>()->SetSizeDelta({420, 140});
  retry.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -150});
  retry.AddComponent<ui::Image>()->SetSprite("button_green");
  auto* button = retry.AddComponent<ui::Button>();
  engine::GameObject& label = ui::CreateUIObject(retry, "Label");
  auto* labelText = label.AddComponent<ui::Text>();
  labelText->SetText("RETRY");
  // The label lies over the button, so it must not take the clicks meant for it.
  labelText->SetRaycastTarget(false);

  auto* prompt = root.AddComponent<NetworkOfflinePrompt>();
  // Awake skips the listener when targetButton is empty, so this link has to be set before Awake
  // runs.
  prompt->targetButton = button;
}

}  // namespace services
