/*
 * SpawnMessage takes the next box in the ring, stops the routine still running on it, resets it
 * and starts AdNotReadyAnimation, which moves, fades and hides it over later frames. The holders
 * are built from the scene's box list on the first message, so boxes added to that list afterwards
 * are not picked up.
 */
#include "framework/ui/message_sender.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/i_alpha_group.h"

namespace framework {

void MessageSender::BuildHolders() {
  built_ = true;
  for (const auto& box : messageHolders) {
    MessageHolder h;
    h.rect = box;
    if (box) {
      h.text = box->GetComponentInChildren<engine::ui::Text>(true);
      h.alphaGroup = box->gameObject().GetComponent<IAlphaGroup>();
      if (!h.text) engine::log::Warning("MessageSender: message box '" + box->gameObject().name() + "' has no text");
    }
    // An empty box reference still gets an entry, so holder indices match messageHolders.
    _messageHolders.push_back(std::move(h));
  }
}

void MessageSender::SpawnMessage(const std::string& message) {
  if (!built_) BuildHolders();
  if (_messageHolders.empty()) {
    engine::log::Warning("MessageSender: no message boxes for \"" + message + "\"");
    return;
  }
  // The cursor is a public field and may be out of range: with 3 boxes, 7 becomes 2, and the next
  // line wraps it to 0.
  cursor = std::clamp(cursor, 0, static_cast<int>(_messageHolders.size()) - 1);
  MessageHolder& h = _messageHolders[static_cast<std::size_t>(cursor)];
  cursor = (cursor + 1) % static_cast<int>(_messageHolders.size());
  if (!h.rect) return;  // its box went with its scene

  // Without this the earlier routine would go on moving and fading the same box.
  h.routine.Kill();
  engine::ui::RectTransform& rect = *h.rect;
  rect.transform().SetLocalScale({0, 0, 0});
  rect.SetAnchoredPosition({0, 0});
  if (h.alphaGroup) h.alphaGroup->SetAlpha(1);
  rect.gameObject().SetActive(true);
  if (h.text) h.text->SetText(message);
  h.routine = StartRoutine(AdNotReadyAnimation(h.rect, h.alphaGroup));
}

engine::Routine MessageSender::AdNotReadyAnimation(engine::Ref<engine::ui::RectTransform> t,
                                                   engine::Ref<IAlphaGroup> alphaGroup) {
  const engine::Vector2 target{0, static_cast<float>(engine().screenHeight) * 0.25f};
  const engine::Vector2 start{0, 0};
  auto place = [&](float c) {
    // The box can be destroyed while the routine is suspended, so the reference is tested on each
    // use.
    if (!t) return;
    t->SetAnchoredPosition({start.x + (target.x - start.x) * c, start.y + (target.y - start.y) * c});
    t->transform().SetLocalScale({c, c, c});
  };
  float elapsed = 0;
  // A duration of zero skips the loop, and with it the division.
  while (elapsed < scaleUpDuration) {
    place(std::clamp(animationCurve.Evaluate(elapsed / scaleUpDuration), 0.f, 1.f));
    elapsed += engine().time().unscaledDeltaTime;
    co_await engine::NextFrame();
  }
  // The last frame of the loop stops short of the curve's end.
  place(std::clamp(animationCurve.Evaluate(1), 0.f, 1.f));

  co_await engine::WaitSeconds(waitTime, engine::TimeStream::Real);

  if (alphaGroup) alphaGroup->SetAlpha(1);
  elapsed = 0;
  while (elapsed < alphaDuration) {
    // Time is added before the alpha is set, so the last pass reaches exactly 0.
    elapsed += engine().time().unscaledDeltaTime;
    if (alphaGroup) alphaGroup->SetAlpha(1 - std::min(1.f, elapsed / alphaDuration));
    co_await engine::NextFrame();
  }
  if (t) t->gameObject().SetActive(false);
}

}  // namespace framework
