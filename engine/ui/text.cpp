/*
 * Handles the bold flag of a label and strips rich-text tags in a single pass that copies whatever
 * is not a tag.
 */
#include "engine/ui/text.h"

#include <cctype>

namespace engine::ui {

void Text::SetBold(bool b) {
  // Bold and italic share one enum, so italic is read first and carried over.
  bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
  fontStyle_ = b ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

std::string Text::PlainText() const { return richText_ ? StripRichTextTags(text_) : text_; }

std::string StripRichTextTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t close = text.find('>', i + 1);
      std::size_t nested = text.find('<', i + 1);
      std::size_t nameAt = i + 1;
      if (nameAt < text.size() && text[nameAt] == '/') ++nameAt;
      // Another '<' before the '>' rules a tag out: in "<<b>" the first bracket is kept as text
      // and only "<b>" goes.
      bool looksLikeTag = close != std::string_view::npos && (nested == std::string_view::npos || nested > close) &&
                          nameAt < close && std::isalpha(static_cast<unsigned char>(text[nameAt]));
      if (looksLikeTag) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine::ui
