/*
 * Builds the consent prompt, fills in its texts and records the acceptance. BuildTemplate creates
 * the object tree and wires the references, Awake connects the accept button to PlayButtonPressed,
 * and Setup replaces the placeholder texts. A press sets the flag behind IsAcceptGDPR and raises
 * OnPlayButtonPressed, which the built-in layout uses to hide itself.
 */
#include "services/backend/compliance_prompt.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/backend/wexlo_link_catcher.h"

namespace services {

void CompliancePrompt::Awake() {
  // The listener captures a Ref instead of a raw pointer and checks it at each press, so it does
  // nothing once the prompt can no longer be reached.
  engine::Ref<CompliancePrompt> self(this);
  if (auto* b = accept_button.Get())
    b->onClick.AddListener([self] {
      if (CompliancePrompt* p = self.Get()) p->PlayButtonPressed();
    });
}

void CompliancePrompt::Setup(const ComplianceContent& content) {
  // Each reference may be unset, so a layout may omit any of these texts. Empty strings are
  // written as well.
  if (auto* t = header.Get()) t->SetText(content.header);
  if (auto* t = header_content.Get()) t->SetText(content.content);
  if (auto* t = accept_button_text.Get()) t->SetText(content.action_text);
}

void CompliancePrompt::PlayButtonPressed() {
  // The flag is set before the event, so subscribers already see the prompt as accepted. Nothing
  // in this class sets it back.
  isAcceptGDPR = true;
  OnPlayButtonPressed.Raise();
}

void CompliancePrompt::BuildTemplate(engine::GameObject& root) {
  namespace ui = engine::ui;
  root.SetName("CompliancePrompt");
  // Has to come before the GetComponent below, whose result is dereferenced without a check.
  ui::EnsureRectTransform(root);
  auto* c = root.AddComponent<ui::Canvas>();
  c->SetSortingOrder(1000);
  auto* shade = root.AddComponent<ui::Image>();
  shade->SetColor({0, 0, 0, 0.85f});
  ui::RectTransform& rootRect = *root.GetComponent<ui::RectTransform>();
  rootRect.SetAnchors({0, 0}, {1, 1});
  rootRect.SetSizeDelta({0, 0});

  auto makeText = [&](const char* name, engine::Vector2 size, engine::Vector2 at, float fontSize) {
    engine::GameObject& o = ui::CreateUIObject(root, name);
    o.GetComponent<ui::RectTransform>()->SetSizeDelta(size);
    o.GetComponent<ui::RectTransform>()->SetAnchoredPosition(at);
    auto* t = o.AddComponent<ui::Text>();
    t->SetFontSize(fontSize);
    return t;
  };
  ui::Text* headerText = makeText("Header", {900, 120}, {0, 600}, 56);
  headerText->SetBold(true);
  // The header and the button label give up raycasts; the content text does not, because the link
  // catcher sits on it.
  headerText->SetRaycastTarget(false);
  ui::Text* contentText = makeText("Content", {900, 800}, {0, 100}, 36);
  contentText->gameObject().AddComponent<WexloLinkCatcher>();  // links in the content open in the browser

  engine::GameObject& accept = ui::CreateUIObject(root, "AcceptButton");
  accept.GetComponent<ui::RectTransform>()->SetSizeDelta({480, 150});
  accept.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -600});
  accept.AddComponent<ui::Image>()->SetSprite("button_green");
  auto* button = accept.AddComponent<ui::Button>();
  engine::GameObject& label = ui::CreateUIObject(accept, "Label");
  auto* labelText = label.AddComponent<ui::Text>();
  labelText->SetText("ACCEPT");
  labelText->SetRaycastTarget(false);

  auto* prompt = root.AddComponent<CompliancePrompt>();
  prompt->canvas = c;
  prompt->header = headerText;
  prompt->header_content = contentText;
  prompt->accept_button_text = labelText;
  prompt->accept_button = button;
  // The built-in layout closes itself once accepted.
  engine::Ref<engine::GameObject> self(&root);
  // Hides the root instead of destroying it, so the acceptance flag stays readable afterwards.
  prompt->OnPlayButtonPressed.Subscribe([self] {
    if (engine::GameObject* o = self.Get()) o->SetActive(false);
  });
}

}  // namespace services
