#pragma once
// A development hook: an alert as a toast of the scene's message boxes. Nothing with the
// developer switch off.
#include <string>

namespace devtools {

class Utilities {
 public:
  // Shows the text as a toast; it is never taken as the name of an operation to run.
  static void AlertMessage(const std::string& message);
};

}  // namespace devtools
