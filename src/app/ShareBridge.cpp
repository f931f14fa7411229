/*
 * Passes the text to the platform's device, then reports "clipboard" before returning.
 */
#include "app/ShareBridge.h"

#include "platform/Platform.h"

namespace tessaly {

void ShareBridge::Share(const std::string& text) {
  platform_.Device().Share(text);
  if (onSuccess_) onSuccess_("clipboard");
}

}  // namespace tessaly
