#pragma once
// On a text that holds links (<link="address">words</link>): a click opens the link under
// the pointer as a web address (http or https only).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {
class Text;
}

namespace services {

struct TextLink {
  std::string id;
  std::size_t first = 0;  // the linked words, as character positions in the plain text
  std::size_t last = 0;   // one past the end
};

// The links of a rich text, in order.
std::vector<TextLink> FindTextLinks(const std::string& richText);

class WexloLinkCatcher : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  // The lookup of the link under a screen point. A renderer that lays text out supplies the
  // exact one; the built-in estimate treats the text as one line of even-width characters
  // across its rectangle.
  using LinkLookup = std::function<std::optional<std::string>(const engine::ui::Text&, engine::Vector2 screen)>;
  static void SetLinkLookup(LinkLookup lookup);
  // The link under the point: the lookup set, else the estimate.
  static std::optional<std::string> LinkAt(const engine::ui::Text& text, engine::Vector2 screen);
  static std::optional<std::string> EstimateLinkAt(const engine::ui::Text& text, engine::Vector2 screen);

  void OnPointerClick(engine::ui::PointerEventData& data) override;
};

}  // namespace services
