#pragma once
// Stand-in for the platform's URL opener: opens http and https addresses only (anything
// else is refused with a log line) and remembers what it opened, for tests. A desktop build
// hands the address to a hook when one is set; nothing is launched otherwise.
#include <functional>
#include <string>
#include <vector>

namespace services {

class UrlOpener {
 public:
  // False (and a warning) for anything but an http or https address.
  static bool Open(const std::string& url);
  static bool IsWebAddress(const std::string& url);
  static const std::vector<std::string>& Opened();
  // Receives each address that passed the check (empty: none).
  static void SetHandler(std::function<void(const std::string&)> handler);
};

}  // namespace services
