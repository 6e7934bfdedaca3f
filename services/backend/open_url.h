#pragma once
// A button action that opens its web link (http or https only).
#include <string>

#include "engine/core/component.h"

namespace services {

class OpenUrl : public engine::Component {
 public:
  std::string link;
  void OpenLink();
};

}  // namespace services
