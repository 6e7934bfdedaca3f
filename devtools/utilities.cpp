/*
 * Sends a developer's text to the scene's message sender as a toast, and logs a warning instead
 * when the switch is off or there is no sender.
 */
#include "devtools/utilities.h"

#include "engine/core/log.h"
#include "framework/core/developer_switch.h"
#include "framework/ui/message_sender.h"

namespace devtools {

void Utilities::AlertMessage(const std::string& message) {
  if (!framework::DeveloperSwitch::On()) {
    engine::log::Warning("Alert messages need the --debug switch");
    return;
  }
  framework::MessageSender* sender = framework::MessageSender::Instance();
  if (!sender) {
    engine::log::Warning("Alert message without message boxes in this scene: " + message);
    return;
  }
  sender->SpawnMessage(message);
}

}  // namespace devtools
