#pragma once
// The links inside interface texts: which link lies under a screen point of a text (its link
// id, the address to open) and the platform's URL opener. The backend layer implements it and
// scenes/ connects it; with nothing connected no link is found and nothing opens. A fresh
// engine starts unconnected (connect after the Engine is built).
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine::ui {
class Text;
}

namespace framework {

class ITextLinks {
 public:
  virtual ~ITextLinks() = default;
  virtual std::optional<std::string> LinkAt(const engine::ui::Text& text, engine::Vector2 screen) = 0;
  virtual void OpenURL(const std::string& url) = 0;

  static ITextLinks* Connected();  // null: nothing connected
  static void Connect(ITextLinks* links);
};

}  // namespace framework
