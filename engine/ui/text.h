#pragma once
// A text label. Rich-text tags ("<color=red>", "<b>") are kept in the text as written; a
// renderer that cannot draw them asks for PlainText.
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAlignment {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s > 0 ? s : 0; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; }
  bool bold() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }
  void SetBold(bool b);
  bool richText() const { return richText_; }
  void SetRichText(bool v) { richText_ = v; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  // A plate drawn behind the text over its whole rectangle (clear: none), so words laid over
  // the world stay readable wherever they stand.
  Color backdrop() const { return backdrop_; }
  void SetBackdrop(Color c) { backdrop_ = c; }

  // The text without its rich-text tags (the text itself when rich text is off).
  std::string PlainText() const;

 private:
  std::string text_;
  float fontSize_ = 36;
  FontStyle fontStyle_ = FontStyle::Normal;
  bool richText_ = true;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  Color backdrop_ = Color::clear();
};

// Tags are "<name>", "<name=value>" and "</name>" with a letter first; anything else
// between angle brackets ("a < b > c") is text.
std::string StripRichTextTags(std::string_view text);

}  // namespace engine::ui
