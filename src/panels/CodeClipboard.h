#pragma once
// The desktop's clipboard as the panels use it for deal codes: the code panel pastes from it,
// and a tap on a code shown by the win panel or the statistics copies the code, with a short
// notice. The application binds the two directions at start-up; unbound, nothing is read.

#include <functional>
#include <string>

namespace tessaly {

class CodeClipboard {
 public:
  static void Bind(std::function<std::string()> read, std::function<void(const std::string&)> write);
  // The clipboard's text; empty when there is none or nothing is bound.
  static std::string Read();
  // Puts a deal code on the clipboard and says so with the share notice.
  static void Copy(const std::string& code);
};

}  // namespace tessaly
