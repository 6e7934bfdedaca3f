/*
 * Finds the link under a click on a rich text and gives its address to UrlOpener. FindTextLinks()
 * turns the tags into ranges of the plain text, and a lookup maps the screen point to one of them.
 * The lookup is a replaceable file-level function; without one, the point's horizontal share of
 * the rectangle is scaled to a character position.
 */
#include "services/backend/wexlo_link_catcher.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/backend/url_opener.h"

namespace services {
namespace {
WexloLinkCatcher::LinkLookup g_lookup;
ENGINE_STATIC_RESET([] { g_lookup = nullptr; });
}  // namespace

std::vector<TextLink> FindTextLinks(const std::string& richText) {
  std::vector<TextLink> links;
  std::string plainSoFar;
  std::size_t i = 0;
  std::optional<TextLink> open;
  while (i < richText.size()) {
    if (richText.compare(i, 6, "<link=") == 0) {
      std::size_t end = richText.find('>', i);
      if (end == std::string::npos) break;
      std::string id = richText.substr(i + 6, end - i - 6);
      // Takes off one pair of matching quotes. The size check keeps an id that is a single quote
      // mark from being treated as both ends of a pair.
      if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
      // Positions count the text before the tag without its other tags: "Hi <link=a>you</link>"
      // gives first 3 and last 6. A new opening tag replaces one that was not closed, and a link
      // still open at the end of the text is left out.
      open = TextLink{id, engine::ui::StripRichTextTags(plainSoFar).size(), 0};
      i = end + 1;
      continue;
    }
    if (richText.compare(i, 7, "</link>") == 0) {
      if (open) {
        open->last = engine::ui::StripRichTextTags(plainSoFar).size();
        links.push_back(*open);
        open.reset();
      }
      i += 7;
      continue;
    }
    plainSoFar += richText[i++];
  }
  return links;
}

void WexloLinkCatcher::SetLinkLookup(LinkLookup lookup) { g_lookup = std::move(lookup); }

std::optional<std::string> WexloLinkCatcher::EstimateLinkAt(const engine::ui::Text& text, engine::Vector2 screen) {
  auto links = FindTextLinks(text.text());
  const engine::ui::RectTransform* rect = text.rectTransformIfAny();
  if (links.empty() || !rect) return std::nullopt;
  auto corners = rect->WorldCorners();
  float left = corners[0].x, right = corners[2].x, bottom = corners[0].y, top = corners[2].y;
  // The test right <= left also guards the division below against a rectangle without width.
  if (screen.x < left || screen.x > right || screen.y < bottom || screen.y > top || right <= left)
    return std::nullopt;
  std::size_t length = engine::ui::StripRichTextTags(text.text()).size();
  if (length == 0) return std::nullopt;
  // With left 100, right 300 and 20 characters, x = 150 gives 0.25 * 20 = 5. A point exactly on
  // the right edge gives 20, one past the last character, so a link that ends the text is not hit
  // there.
  auto index = static_cast<std::size_t>((screen.x - left) / (right - left) * static_cast<float>(length));
  for (const TextLink& l : links)
    if (index >= l.first && index < l.last) return l.id;
  return std::nullopt;
}

std::optional<std::string> WexloLinkCatcher::LinkAt(const engine::ui::Text& text, engine::Vector2 screen) {
  return g_lookup ? g_lookup(text, screen) : EstimateLinkAt(text, screen);
}

void WexloLinkCatcher::OnPointerClick(engine::ui::PointerEventData& data) {
  auto* text = GetComponent<engine::ui::Text>();
  if (!text) return;
  std::optional<std::string> link = LinkAt(*text, data.position);
  if (!link) return;
  engine::log::Info(*link);
  UrlOpener::Open(*link);
}

}  // namespace services
